/*
 * Moves an object along a route through its waypoints by tweening the distance travelled, in
 * metres. GetRoute builds the route on first use and keeps it, MakeTween runs from 0 to its
 * length, and MoveTo places and turns the object at each distance. Later changes to the waypoints
 * or the shape show only once RestartFromHere has dropped the kept route.
 */
#include "engine/tween/tween_path.h"

#include "engine/tween/tweens.h"

namespace Engine {

void Describe(EnumDescription<PathFacing>& type) {
    type.Values({"Keep", "Ahead", "Level"});
}

void TweenPath::Describe(Description<TweenPath>& type) {
    type.Base<TweenPlayer>();
    type.Field("waypoints", &TweenPath::waypoints);
    type.Field("shape", &TweenPath::shape);
    type.Field("cornerSize", &TweenPath::cornerSize).AtLeast(0);
    type.Field("closed", &TweenPath::closed);
    type.Field("speed", &TweenPath::speed).Above(0);
    type.Field("duration", &TweenPath::duration).Above(0);
    type.Field("facing", &TweenPath::facing);
    type.Field("lookAhead", &TweenPath::lookAhead).AtLeast(0.01);
    type.Field("movesBody", &TweenPath::movesBody);
    type.Method("RestartFromHere", &TweenPath::RestartFromHere);
}

std::vector<Vector3> TweenPath::WorldWaypoints() const {
    std::vector<Vector3> points = waypoints;
    // Waypoints are stored relative to the parent; without one they are world positions already.
    if (const Transform* parent = GetTransform().Parent()) {
        for (Vector3& point : points) point = parent->PointToWorld(point);
    }
    return points;
}

void TweenPath::SetWorldWaypoints(std::vector<Vector3> points) {
    waypoints = std::move(points);
    if (const Transform* parent = GetTransform().Parent()) {
        for (Vector3& point : waypoints) point = parent->PointToLocal(point);
    }
}

void TweenPath::RestartFromHere() {
    // Dropped before Remake, so that the next route starts where the object stands now.
    _route.reset();
    Remake();
    Restart();
}

const Route& TweenPath::GetRoute() {
    if (!_route) {
        std::vector<Vector3> points = WorldWaypoints();
        // The object's own position comes first, so the route has a point even without waypoints.
        points.insert(points.begin(), GetTransform().Position());
        _route.emplace(std::move(points), shape, closed, cornerSize);
    }
    return *_route;
}

Vector3 TweenPath::Forward() {
    const Vector3 direction = GetRoute().DirectionAt(_travelled, lookAhead);
    return direction == Vector3(0) ? GetTransform().Forward() : direction;
}

TweenHandle TweenPath::MakeTween() {
    const float length = GetRoute().Length();
    // A set duration wins over speed; without one, 12 metres at a speed of 3 take 4 seconds.
    return TweenValue(*this, 0.0f, length, duration.value_or(length / speed), [this](float to) { MoveTo(to); });
}

void TweenPath::MoveTo(float distance) {
    // Stored before Facing is called, since Forward reads it to find the direction.
    _travelled = distance;
    const Vector3 position = GetRoute().PointAt(distance);
    const std::optional<Quaternion> rotation = Facing();
    if (IPathBody* body = movesBody ? Object().Find<IPathBody>() : nullptr) return body->FollowPath(position, rotation);
    GetTransform().SetPosition(position);
    if (rotation) GetTransform().SetRotation(*rotation);
}

std::optional<Quaternion> TweenPath::Facing() {
    if (facing == PathFacing::Keep) return std::nullopt;
    const Vector3 direction = facing == PathFacing::Level ? Normalized(Flattened(Forward())) : Forward();
    // No direction, no turn: an empty result leaves the rotation as it is.
    if (direction == Vector3(0)) return std::nullopt;
    return LookRotation(direction);
}

}  // namespace Engine
