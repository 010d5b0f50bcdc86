#pragma once

#include <glm/glm.hpp>

#include "engine/math/scalar.h"

namespace Engine {

// Left-handed: x right, y up, z forward. Vectors start as zero and matrices as the identity.
using Vector2 = glm::vec2;
using Vector3 = glm::vec3;
using Vector4 = glm::vec4;
using Matrix4 = glm::mat4;

namespace Axis {
inline constexpr Vector3 right{1, 0, 0};
inline constexpr Vector3 up{0, 1, 0};
inline constexpr Vector3 forward{0, 0, 1};
}  // namespace Axis

/// A vector no longer than this has no direction and normalises to zero.
inline constexpr float shortestDirection = 0.00001f;

inline float Dot(Vector2 a, Vector2 b) {
    return glm::dot(a, b);
}
inline float Dot(Vector3 a, Vector3 b) {
    return glm::dot(a, b);
}
inline Vector3 Cross(Vector3 a, Vector3 b) {
    return glm::cross(a, b);
}

template <int N>
float LengthSquared(glm::vec<N, float> v) {
    return glm::dot(v, v);
}

template <int N>
float Length(glm::vec<N, float> v) {
    return std::sqrt(LengthSquared(v));
}

template <int N>
float Distance(glm::vec<N, float> a, glm::vec<N, float> b) {
    return Length(a - b);
}

template <int N>
glm::vec<N, float> Normalized(glm::vec<N, float> v) {
    const float length = Length(v);
    return length > shortestDirection ? v / length : glm::vec<N, float>(0);
}

template <int N>
glm::vec<N, float> ClampLength(glm::vec<N, float> v, float maxLength) {
    return LengthSquared(v) > maxLength * maxLength ? Normalized(v) * maxLength : v;
}

template <int N>
glm::vec<N, float> MoveTowards(glm::vec<N, float> from, glm::vec<N, float> to, float maxStep) {
    return Distance(from, to) <= maxStep ? to : from + Normalized(to - from) * maxStep;
}

inline bool IsFinite(Vector3 v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

/// The vector without its height.
inline Vector3 Flattened(Vector3 v) {
    return {v.x, 0, v.z};
}

/// The part of `v` along `direction`, which need not have unit length.
Vector3 Project(Vector3 v, Vector3 direction);
inline Vector3 ProjectOnPlane(Vector3 v, Vector3 normal) {
    return v - Project(v, normal);
}
inline Vector3 Reflect(Vector3 v, Vector3 unitNormal) {
    return glm::reflect(v, unitNormal);
}

/// The angle between two directions, 0 to 180 degrees; 0 when either has no direction.
float Angle(Vector3 a, Vector3 b);
/// The same, negative when the turn from `from` to `to` goes against `axis`.
float SignedAngle(Vector3 from, Vector3 to, Vector3 axis);

}  // namespace Engine
