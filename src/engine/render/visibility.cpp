#include "engine/render/visibility.h"

#include "engine/render/occlusion_portal.h"

namespace Engine {
namespace {

/// How far inside the plane the box's innermost corner lies, or with a side of -1 its outermost.
float Depth(Vector4 plane, const Bounds& box, const Matrix4& toWorld, float side) {
    const Vector4 local = plane * toWorld;
    return glm::dot(local, Vector4(box.Centre(), 1)) + side * Dot(glm::abs(Vector3(local)), box.Extents());
}

Vector4 PlaneFacing(Vector3 inside, Vector3 a, Vector3 b, Vector3 c) {
    const Vector3 normal = Cross(b - a, c - a);
    return Vector4(normal, -Dot(normal, a)) * glm::sign(Dot(normal, inside - a));
}

}  // namespace

void Visibility::Reset(const Matrix4& viewProjection) {
    const Matrix4 rows = glm::transpose(viewProjection);
    for (int axis = 0; axis < 3; ++axis) {
        _frustum[2 * axis] = rows[3] + rows[axis];
        _frustum[2 * axis + 1] = rows[3] - rows[axis];
    }
    _hidden.clear();
}

void Visibility::HideBehind(const OcclusionPortal& portal, Vector3 eye) {
    const auto point = [&](float x, float y) {
        return portal.GetTransform().PointToWorld(portal.centre + Vector3(portal.size * Vector2(x, y) / 2.0f, 0));
    };
    const Vector3 corners[] = {point(-1, -1), point(1, -1), point(1, 1), point(-1, 1)};
    const Vector3 beyond = 2.0f * point(0, 0) - eye;
    auto& planes = _hidden.emplace_back();
    for (int i = 0; i < 4; ++i) planes[i] = PlaneFacing(beyond, eye, corners[i], corners[(i + 1) % 4]);
    planes[4] = PlaneFacing(beyond, corners[0], corners[1], corners[2]);
}

bool Visibility::Sees(const Bounds& box, const Matrix4& toWorld) const {
    const auto hides = [&](const auto& planes) {
        return std::ranges::all_of(planes, [&](Vector4 plane) { return Depth(plane, box, toWorld, -1) > 0; });
    };
    return std::ranges::all_of(_frustum, [&](Vector4 plane) { return Depth(plane, box, toWorld, 1) >= 0; }) &&
           std::ranges::none_of(_hidden, hides);
}

bool Visibility::SeesShadow(const Bounds& box, const Matrix4& toWorld, Vector3 fall) const {
    // The shadow sweeps the box along the fall without end, so it stays out beyond a plane only where the box is out
    // and the fall does not lead back in.
    return std::ranges::all_of(
        _frustum, [&](Vector4 plane) { return Depth(plane, box, toWorld, 1) >= 0 || Dot(Vector3(plane), fall) > 0; });
}

}  // namespace Engine
