#include "engine/navigation/nav_agent.h"

#include "engine/navigation/nav_mesh.h"
#include "engine/navigation/nav_world.h"
#include "engine/scene/runtime.h"

namespace Engine {
namespace {

constexpr float replanDistance = 0.2f;  ///< a destination that has moved less keeps its path
constexpr float longestShove = 1;       ///< an object that was moved farther looks for the mesh anew
constexpr float slowestFacing = 0.3f;   ///< below this speed, jostling would make it spin

}  // namespace

void NavAgent::Describe(Description<NavAgent>& type) {
    type.ExecutionOrder(engineOrder);
    type.Field("speed", &NavAgent::_speed).Range(0, 100);
    type.Field("acceleration", &NavAgent::acceleration).Above(0).AtMost(10000);
    type.Field("turnSpeed", &NavAgent::turnSpeed).AtLeast(0);
    type.Field("radius", &NavAgent::radius).Above(0).AtMost(NavMesh::widestWalker);
    type.Field("stoppingDistance", &NavAgent::stoppingDistance).AtLeast(0);
}

// The world must exist by the end of the load to build the mesh then, even if every agent starts switched off.
void NavAgent::OnCreate() {
    GetRuntime().Get<NavWorld>();
}

void NavAgent::OnEnable() {
    GetRuntime().Get<NavWorld>().Add(*this);
}

void NavAgent::OnDisable() {
    GetRuntime().Get<NavWorld>().Remove(*this);
    _destination.reset();
}

void NavAgent::SetDestination(Vector3 destination) {
    if (!IsFinite(destination)) return GetRuntime().Log().Report(Identify(*this) + ": the destination is not finite");
    _destination = destination;
}

void NavAgent::Steer(NavMesh& mesh) {
    const Vector3 position = GetTransform().Position();
    if (_walker && !(mesh.IsWalking(*_walker) && Distance(mesh.PositionOf(*_walker), position) < longestShove)) {
        Leave(mesh);
    }
    if (!_walker && IsFinite(position)) _walker = mesh.AddWalker(position);
    if (!_walker) return;

    const bool going = _destination && Distance(*_destination, position) > stoppingDistance;
    mesh.SetWalker(*_walker, position, radius, going ? _speed : 0, acceleration);
    if (going && !(_requested && Distance(*_requested, *_destination) < replanDistance)) {
        if (mesh.SendWalker(*_walker, *_destination)) _requested = _destination;
    }
}

void NavAgent::Follow(const NavMesh& mesh, float seconds) {
    if (!_walker) return;
    Transform& transform = GetTransform();
    const Vector3 position = mesh.OnGround(mesh.PositionOf(*_walker));
    _velocity = Flattened(position - transform.Position()) / seconds;
    transform.SetPosition(position);
    if (turnSpeed > 0 && Length(_velocity) > slowestFacing) {
        transform.SetRotation(RotateTowards(transform.Rotation(), LookRotation(_velocity), turnSpeed * seconds));
    }
}

void NavAgent::Leave(NavMesh& mesh) {
    if (_walker) mesh.RemoveWalker(*_walker);
    _walker.reset();
    _requested.reset();
    _velocity = {};
}

}  // namespace Engine
