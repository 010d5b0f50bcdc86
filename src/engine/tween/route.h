#pragma once

#include <vector>

#include "engine/math/vector.h"
#include "engine/tween/ease.h"

namespace Engine {

enum class RouteShape {
    Straight,  ///< through every point, with sharp corners
    Rounded,   ///< along the straights, cutting each corner with a bend
    Smooth,    ///< one curve through every point
};
void Describe(EnumDescription<RouteShape>& type);

/// A line along points, measured in metres so that it can be followed at an even speed.
class Route {
public:
    Route() = default;
    /// A closed route returns to its first point. A bend begins at most `cornerSize` metres before its corner.
    Route(std::vector<Vector3> points, RouteShape shape, bool closed, float cornerSize);

    float Length() const { return _distances.back(); }
    /// Beyond the ends, a closed route goes round again and an open one stops.
    Vector3 PointAt(float distance) const;
    /// The direction toward the point `ahead` metres further on; zero on a route without length.
    Vector3 DirectionAt(float distance, float ahead) const;

private:
    void Extend(Vector3 point);
    void AddRounded(const std::vector<Vector3>& points, float cornerSize);
    void AddSmooth(const std::vector<Vector3>& points);

    std::vector<Vector3> _points{Vector3(0)};
    std::vector<float> _distances{0};
    bool _closed = false;
};

}  // namespace Engine
