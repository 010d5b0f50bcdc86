#pragma once

#include <array>

#include "engine/assets/record.h"

namespace Engine {

/// The record at config/physics.
class PhysicsSettings final : public Record {
public:
    struct ByIndex {
        bool operator()(Layer a, Layer b) const { return a.index < b.index; }
    };

    static void Describe(Description<PhysicsSettings>& type);

    /// For each layer, all that it meets.
    std::array<LayerMask, Layer::count> Matrix() const;

    Vector3 gravity{0, -9.81f, 0};  ///< metres per second squared
    int solverIterations = 20;
    /// In metres. What is not dynamic and goes further in one step has jumped: it pushes nothing on the way.
    float longestMove = 3;
    /// Two layers meet, as solids and as triggers, when either lists the other.
    std::map<Layer, LayerMask, ByIndex> meets;
};

}  // namespace Engine
