/*
 * Each random value is made from 32-bit draws that advance one shared state, so a result depends
 * on the seed and on how many draws came before it.
 */
#include "engine/math/random.h"

namespace Engine {

// SplitMix64: neighbouring seeds give unrelated sequences.
std::uint32_t RandomSource::Bits() {
    std::uint64_t mixed = _state += 0x9E3779B97F4A7C15;
    mixed = (mixed ^ mixed >> 30) * 0xBF58476D1CE4E5B9;
    mixed = (mixed ^ mixed >> 27) * 0x94D049BB133111EB;
    return static_cast<std::uint32_t>(mixed >> 32);
}

float RandomSource::Value() {
    return static_cast<float>(Bits() >> 8) * 0x1p-24f;
}

// An empty range returns without a draw and leaves the sequence where it was. With a span of 6,
// bits of 0x80000000 give 3.
int RandomSource::Range(int min, int max) {
    if (max <= min) return min;
    const auto span = static_cast<std::uint64_t>(std::int64_t{max} - min);
    return static_cast<int>(min + static_cast<std::int64_t>(Bits() * span >> 32));
}

Vector2 RandomSource::InsideUnitCircle() {
    const float angle = Range(0.0f, 2 * pi);
    // Area grows with the square of the radius, so the root spreads points evenly: a value of 0.25
    // gives radius 0.5.
    return Vector2(std::cos(angle), std::sin(angle)) * std::sqrt(Value());
}

Vector3 RandomSource::InsideUnitSphere() {
    const Vector3 direction = OnUnitSphere();
    return direction * std::cbrt(Value());
}

Vector3 RandomSource::OnUnitSphere() {
    const float height = Range(-1.0f, 1.0f);
    const float angle = Range(0.0f, 2 * pi);
    const float radius = std::sqrt(1 - height * height);
    return {radius * std::cos(angle), height, radius * std::sin(angle)};
}

Quaternion RandomSource::Rotation() {
    const Quaternion aim = FromToRotation(Axis::forward, OnUnitSphere());
    return aim * AngleAxis(Range(0.0f, 360.0f), Axis::forward);
}

}  // namespace Engine
