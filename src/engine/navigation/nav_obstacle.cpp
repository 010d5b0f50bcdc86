/*
 * Keeps one hole in the navigation mesh under each enabled obstacle. NavWorld calls Carve before
 * it cuts the holes, and Leave when the obstacle is removed or the mesh goes.
 */
#include "engine/navigation/nav_obstacle.h"

#include "engine/navigation/nav_mesh.h"
#include "engine/navigation/nav_world.h"
#include "engine/scene/runtime.h"

namespace Engine {
namespace {

// Cutting rebuilds tiles of the mesh, so a hole stays where it is until its obstacle has moved or turned this far.
constexpr float recutDistance = 0.3f;
constexpr float recutAngle = 15;

}  // namespace

void NavObstacle::Describe(Description<NavObstacle>& type) {
    type.ExecutionOrder(engineOrder);
    type.Field("centre", &NavObstacle::centre);
    type.Field("size", &NavObstacle::size).Above(0);
}

void NavObstacle::OnEnable() {
    GetRuntime().Get<NavWorld>().Add(*this);
}

void NavObstacle::OnDisable() {
    GetRuntime().Get<NavWorld>().Remove(*this);
}

void NavObstacle::Carve(NavMesh& mesh) {
    const Transform& transform = GetTransform();
    const Vector3 at = transform.PointToWorld(centre);
    const Quaternion rotation = transform.Rotation();
    if (_hole && Distance(at, _carvedAt) < recutDistance && Angle(rotation, _carvedRotation) < recutAngle) return;

    Leave(mesh);
    if (!IsFinite(at)) return;
    // Set before the attempt, so that a box that AddHole refuses counts as tried and is not tried
    // again until it has moved or turned far enough.
    _hole = NavMesh::noHole;
    _carvedAt = at;
    _carvedRotation = rotation;
    // Only the yaw is passed on, as holes stay upright. A mirrored object has a negative scale,
    // hence the absolute size.
    const auto add = [&] { _hole = mesh.AddHole(at, glm::abs(size * transform.Scale()), EulerAngles(rotation).y); };
    Guard([&] { Locating(Object().Origin(), Object().Name(), add); });
}

void NavObstacle::Leave(NavMesh& mesh) {
    if (_hole) mesh.RemoveHole(*_hole);
    _hole.reset();
}

}  // namespace Engine
