/*
 * Builds, measures and blends rotations, mostly as unit quaternions. LookRotation falls back on
 * FromToRotation, which turns by an angle about an axis through AngleAxis. The stepping and
 * direction blends all end in SlerpUnclamped.
 */
#include "engine/math/quaternion.h"

namespace Engine {
namespace {

Vector3 AnyPerpendicular(Vector3 unit) {
    // An axis too close to up would leave almost nothing after the projection, so right takes over
    // from 0.9.
    return Normalized(std::abs(unit.y) < 0.9f ? ProjectOnPlane(Axis::up, unit) : ProjectOnPlane(Axis::right, unit));
}

}  // namespace

Quaternion AngleAxis(float degrees, Vector3 axis) {
    axis = Normalized(axis);
    return axis == Vector3() ? Quaternion() : glm::angleAxis(Radians(degrees), axis);
}

Quaternion Euler(Vector3 degrees) {
    return glm::angleAxis(Radians(degrees.y), Axis::up) * glm::angleAxis(Radians(degrees.x), Axis::right) *
           glm::angleAxis(Radians(degrees.z), Axis::forward);
}

Vector3 EulerAngles(Quaternion rotation) {
    const glm::mat3 axes = glm::mat3_cast(rotation);
    const Vector3 right = axes[0], up = axes[1], forward = axes[2];
    const float level = Length(Flattened(forward));
    // The level length is the cosine of the pitch, which keeps pitch within -90..90.
    const float pitch = Degrees(std::atan2(-forward.y, level));
    // Looking straight up or down, yaw and roll are the same turn.
    if (level < 0.0005f) return {pitch, Degrees(std::atan2(-right.z, right.x)), 0};
    return {pitch, Degrees(std::atan2(forward.x, forward.z)), Degrees(std::atan2(right.y, up.y))};
}

Quaternion LookRotation(Vector3 forward, Vector3 up) {
    forward = Normalized(forward);
    if (forward == Vector3()) return {};
    const Vector3 right = Normalized(Cross(Normalized(up), forward));
    // Without a sideways direction, because `up` is parallel to `forward` or zero, the roll is
    // left to the shortest turn.
    if (right == Vector3()) return FromToRotation(Axis::forward, forward);
    return Normalized(glm::quat_cast(glm::mat3(right, Cross(forward, right), forward)));
}

Quaternion FromToRotation(Vector3 from, Vector3 to) {
    from = Normalized(from);
    const Vector3 axis = Normalized(Cross(from, Normalized(to)));
    // Opposite directions have no cross product, yet the half turn needs an axis, and any
    // perpendicular one will do.
    return AngleAxis(Angle(from, to), axis == Vector3() ? AnyPerpendicular(from) : axis);
}

bool IsFinite(Quaternion rotation) {
    return std::isfinite(glm::dot(rotation, rotation));
}

float Angle(Quaternion a, Quaternion b) {
    const Quaternion turn = Inverse(a) * b;
    // A quaternion and its negative are the same rotation, so the absolute w keeps the angle
    // within 0..180.
    return Degrees(2 * std::atan2(Length(Vector3(turn.x, turn.y, turn.z)), std::abs(turn.w)));
}

Quaternion Lerp(Quaternion from, Quaternion to, float t) {
    t = Clamp01(t);
    // Negating one side when the dot product is negative takes the short way round.
    return Normalized(from * (1 - t) + to * (glm::dot(from, to) < 0 ? -t : t));
}

Quaternion Slerp(Quaternion from, Quaternion to, float t) {
    return SlerpUnclamped(from, to, Clamp01(t));
}

Quaternion SlerpUnclamped(Quaternion from, Quaternion to, float t) {
    return Normalized(glm::slerp(from, to, t));
}

Quaternion RotateTowards(Quaternion from, Quaternion to, float maxDegrees) {
    const float angle = Angle(from, to);
    // With 90 degrees to go and a limit of 30, t is 1/3. Equal rotations return early at a limit
    // of 0, before the division.
    return angle <= maxDegrees ? to : Slerp(from, to, maxDegrees / angle);
}

Vector3 Slerp(Vector3 from, Vector3 to, float t) {
    if (Normalized(from) == Vector3() || Normalized(to) == Vector3()) return Lerp(from, to, t);
    return Slerp(Quaternion(), FromToRotation(from, to), t) * Normalized(from) * Lerp(Length(from), Length(to), t);
}

Matrix4 Compose(Vector3 position, Quaternion rotation, Vector3 scale) {
    const glm::mat3 axes = glm::mat3_cast(rotation);
    // Scaling whole columns applies the scale along the object's own axes, before the turn.
    return {Vector4(axes[0] * scale.x, 0), Vector4(axes[1] * scale.y, 0), Vector4(axes[2] * scale.z, 0),
            Vector4(position, 1)};
}

}  // namespace Engine
