#pragma once

#include <glm/gtc/quaternion.hpp>

#include "engine/math/vector.h"

namespace Engine {

/// Starts as no rotation. `q * v` turns a vector, and `a * b` applies b first. Angles are in degrees.
using Quaternion = glm::quat;

/// A positive turn about y takes forward toward right.
Quaternion AngleAxis(float degrees, Vector3 axis);
/// Turns about z, then x, then y.
Quaternion Euler(Vector3 degrees);
/// The inverse of Euler, each angle within -180..180.
Vector3 EulerAngles(Quaternion rotation);
/// Takes z to `forward` with y as near to `up` as can be. No rotation when `forward` has no direction.
Quaternion LookRotation(Vector3 forward, Vector3 up = Axis::up);
/// The shortest turn from one direction to another.
Quaternion FromToRotation(Vector3 from, Vector3 to);

inline Quaternion Inverse(Quaternion rotation) {
    return glm::conjugate(rotation);
}
inline Quaternion Normalized(Quaternion rotation) {
    return glm::normalize(rotation);
}
bool IsFinite(Quaternion rotation);
float Angle(Quaternion a, Quaternion b);

/// Blends take the short way round. Lerp is the cheaper and Slerp turns at an even speed.
Quaternion Lerp(Quaternion from, Quaternion to, float t);
Quaternion Slerp(Quaternion from, Quaternion to, float t);
Quaternion SlerpUnclamped(Quaternion from, Quaternion to, float t);
Quaternion RotateTowards(Quaternion from, Quaternion to, float maxDegrees);
/// Blends the direction along an arc and the length evenly.
Vector3 Slerp(Vector3 from, Vector3 to, float t);

/// Scales, then turns, then moves.
Matrix4 Compose(Vector3 position, Quaternion rotation, Vector3 scale);

}  // namespace Engine
