/*
 * Places points and frames by turning first and then shifting, with no scale, and turns these
 * poses into Bullet's transforms and back.
 */
#pragma once

#include <LinearMath/btTransform.h>

#include "engine/math/quaternion.h"

namespace Engine::Physics {

/// A position and a rotation. `a * b` places b in the space of a.
struct Pose {
    Vector3 position;
    Quaternion rotation;

    Vector3 operator*(Vector3 point) const { return position + rotation * point; }
    Pose operator*(const Pose& inner) const { return {*this * inner.position, rotation * inner.rotation}; }
    // The shift is undone before the turn, so it has to be turned back itself: `p.Inverted() * (p
    // * v)` gives v, but for rounding.
    Pose Inverted() const { return {Inverse(rotation) * -position, Inverse(rotation)}; }
    Pose Toward(const Pose& other, float t) const {
        return {Lerp(position, other.position, t), Lerp(rotation, other.rotation, t)};
    }
    bool IsFinite() const { return Engine::IsFinite(position) && Engine::IsFinite(rotation); }
    bool operator==(const Pose&) const = default;
};

inline btVector3 ToBullet(Vector3 v) {
    return {v.x, v.y, v.z};
}

inline btTransform ToBullet(const Pose& pose) {
    const Quaternion& q = pose.rotation;
    // Bullet takes the quaternion's w last, while the engine's constructor, used on the way back,
    // takes it first.
    return btTransform(btQuaternion(q.x, q.y, q.z, q.w), ToBullet(pose.position));
}

inline Vector3 FromBullet(const btVector3& v) {
    return {v.x(), v.y(), v.z()};
}

inline Pose FromBullet(const btTransform& transform) {
    const btQuaternion q = transform.getRotation();
    return {FromBullet(transform.getOrigin()), Quaternion(q.w(), q.x(), q.y(), q.z())};
}

}  // namespace Engine::Physics
