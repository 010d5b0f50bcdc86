#pragma once

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Engine {

inline constexpr float pi = std::numbers::pi_v<float>;

constexpr float Radians(float degrees) {
    return degrees * (pi / 180);
}
constexpr float Degrees(float radians) {
    return radians * (180 / pi);
}
constexpr float Clamp01(float value) {
    return std::clamp(value, 0.0f, 1.0f);
}

/// Blends numbers, vectors or colours, also beyond the ends.
template <class T>
constexpr T LerpUnclamped(const T& from, const T& to, float t) {
    return from + (to - from) * t;
}

/// Blends numbers, vectors or colours, with `t` held to 0..1.
template <class T>
constexpr T Lerp(const T& from, const T& to, float t) {
    return LerpUnclamped(from, to, Clamp01(t));
}

/// Where `value` lies between the ends, from 0 to 1; 0 when the ends are equal.
constexpr float InverseLerp(float from, float to, float value) {
    return from == to ? 0 : Clamp01((value - from) / (to - from));
}

constexpr float SmoothStep(float from, float to, float value) {
    const float t = InverseLerp(from, to, value);
    return t * t * (3 - 2 * t);
}

constexpr float MoveTowards(float from, float to, float maxStep) {
    return from < to ? std::min(from + maxStep, to) : std::max(from - maxStep, to);
}

/// Wraps `value` into 0..length.
inline float Repeat(float value, float length) {
    return value - std::floor(value / length) * length;
}

/// The shortest signed turn from one angle to another, in degrees.
inline float DeltaAngle(float from, float to) {
    return std::remainder(to - from, 360.0f);
}

}  // namespace Engine
