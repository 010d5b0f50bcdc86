#pragma once

#include "engine/assets/record.h"

namespace Engine {

/// The record at config/navigation: what agents can walk on, and the one size of walker that the mesh is made for.
class NavSettings final : public Record {
public:
    static void Describe(Description<NavSettings>& type) {
        type.Field("layers", &NavSettings::layers);
        type.Field("cellSize", &NavSettings::cellSize).Range(0.05, 1);
        type.Field("clearance", &NavSettings::clearance).Range(0, 2);
        type.Field("headroom", &NavSettings::headroom).Range(0.5, 10);
        type.Field("climb", &NavSettings::climb).Range(0, 2);
        type.Field("slope", &NavSettings::slope).Range(0, 85);
    }

    LayerMask layers = LayerMask::All();  ///< the static colliders on these make the mesh
    float cellSize = 0.2f;                ///< metres
    float clearance = 0.4f;               ///< metres kept from walls, edges and obstacles
    float headroom = 1.8f;                ///< metres
    float climb = 0.4f;                   ///< the highest step, in metres
    float slope = 45;                     ///< the steepest ramp, in degrees
};

}  // namespace Engine
