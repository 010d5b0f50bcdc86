#pragma once

#include <cstdint>

#include "engine/math/quaternion.h"

namespace Engine {

/// Random numbers that depend on the seed alone, on any machine.
class RandomSource {
public:
    explicit RandomSource(std::uint64_t seed) : _state(seed) {}

    std::uint32_t Bits();
    /// From 0 up to, but not including, 1.
    float Value();
    float Range(float min, float max) { return LerpUnclamped(min, max, Value()); }
    /// From `min` up to, but not including, `max`; `min` when there is no such number.
    int Range(int min, int max);
    bool Chance(float probability) { return Value() < probability; }

    Vector2 InsideUnitCircle();
    Vector3 InsideUnitSphere();
    Vector3 OnUnitSphere();
    Quaternion Rotation();

private:
    std::uint64_t _state;
};

}  // namespace Engine
