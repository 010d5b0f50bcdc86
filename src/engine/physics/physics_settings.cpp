/*
 * Describes the physics settings and unfolds the listed layer pairs into a table that reads the
 * same from both sides.
 */
#include "engine/physics/physics_settings.h"

namespace Engine {

void PhysicsSettings::Describe(Description<PhysicsSettings>& type) {
    type.Field("gravity", &PhysicsSettings::gravity).Range(-1000, 1000);
    type.Field("solverIterations", &PhysicsSettings::solverIterations).Range(1, 200);
    type.Field("longestMove", &PhysicsSettings::longestMove).Above(0);
    type.Field("meets", &PhysicsSettings::meets);
}

std::array<LayerMask, Layer::count> PhysicsSettings::Matrix() const {
    std::array<LayerMask, Layer::count> matrix;
    for (const auto& [layer, others] : meets) {
        // Added to the row, not assigned, to keep what earlier entries mirrored into it: if 2
        // lists 5 and 5 lists 7, row 5 ends up with both 2 and 7.
        matrix[layer.index] = matrix[layer.index] | others;
        for (int other = 0; other < Layer::count; ++other) {
            if (others.Contains({other})) matrix[other] = matrix[other] | LayerMask::Of(layer);
        }
    }
    return matrix;
}

}  // namespace Engine
