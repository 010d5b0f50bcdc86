#pragma once

#include "engine/tween/animatable.h"
#include "engine/tween/route.h"
#include "engine/tween/tween_player.h"

namespace Engine {

enum class PathFacing {
    Keep,   ///< leaves the rotation alone
    Ahead,  ///< looks along the path
    Level,  ///< looks along the path, but never up or down
};
void Describe(EnumDescription<PathFacing>& type);

/// Carries its object along waypoints from where it stands at first use, at an even speed unless it is given an
/// easing. `Handle().SetTimeScale` slows, stops and hurries it.
class TweenPath final : public TweenPlayer {
public:
    static void Describe(Description<TweenPath>& type);

    TweenPath() { ease = Ease::Linear; }

    std::vector<Vector3> WorldWaypoints() const;
    /// Takes effect at the next `RestartFromHere`.
    void SetWorldWaypoints(std::vector<Vector3> points);
    /// Lays the route anew from where the object is now, and plays it.
    void RestartFromHere();

    const Route& GetRoute();
    /// Metres from the route's start, in this loop.
    float Travelled() const { return _travelled; }
    /// The way the route runs at the object's place; the object's own forward when the route has no length.
    Vector3 Forward();

    std::vector<Vector3> waypoints;  ///< in the parent's space, as the object's own position is
    RouteShape shape = RouteShape::Rounded;
    float cornerSize = 2;  ///< metres before a rounded corner at which its bend begins
    bool closed = false;
    float speed = 5;                ///< metres per second
    std::optional<float> duration;  ///< seconds for the whole route, in place of `speed`
    PathFacing facing = PathFacing::Keep;
    float lookAhead = 1;     ///< metres
    bool movesBody = false;  ///< moves the object's body, if it has one, in place of its transform

private:
    TweenHandle MakeTween() override;
    void MoveTo(float distance);
    std::optional<Quaternion> Facing();

    std::optional<Route> _route;
    float _travelled = 0;
};

}  // namespace Engine
