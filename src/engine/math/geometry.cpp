/*
 * Finds where a ray meets a plane, and the box around a transformed box.
 */
#include "engine/math/geometry.h"

namespace Engine {

std::optional<float> Ray::DistanceToPlane(Vector3 point, Vector3 normal) const {
    const float approach = Dot(direction, normal);
    if (std::abs(approach) <= shortestDirection) return std::nullopt;
    const float distance = Dot(point - origin, normal) / approach;
    return distance >= 0 ? std::optional(distance) : std::nullopt;
}

Bounds Bounds::Transformed(const Matrix4& matrix) const {
    const Vector3 centre = matrix * Vector4(Centre(), 1);
    const Vector3 half = Extents();
    Vector3 reach;
    // Absolute values give the reach of the farthest corner: a square of half size 1 turned by 45
    // degrees reaches about 1.41.
    for (int axis = 0; axis < 3; ++axis) reach += glm::abs(Vector3(matrix[axis])) * half[axis];
    return {centre - reach, centre + reach};
}

}  // namespace Engine
