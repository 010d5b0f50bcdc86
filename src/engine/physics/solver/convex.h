#pragma once

#include "engine/math/geometry.h"
#include "engine/physics/solver/pose.h"

namespace Engine::Physics {

/// All that lies within `radius` of a segment: also a sphere or a point. Every query is made with one.
struct Capsule {
    Vector3 a;
    Vector3 b;
    float radius = 0;

    Vector3 Centre() const { return (a + b) * 0.5f; }
    Capsule Moved(Vector3 way) const { return {a + way, b + way, radius}; }
    Capsule Placed(const Pose& pose) const { return {pose * a, pose * b, radius}; }
    Bounds Box() const { return {glm::min(a, b) - radius, glm::max(a, b) + radius}; }
};

/// Where a shape comes nearest to a probe.
struct Gap {
    float distance = std::numeric_limits<float>::max();  ///< negative where they overlap
    Vector3 point;                                       ///< on the shape
    Vector3 normal;                                      ///< out of the shape; zero deep inside it
};

/// What a sweep makes of a shape that it touches before it has moved.
enum class AtStart { Hit, Miss, HitIfDeepening };

struct Sweep {
    Capsule probe;
    Vector3 direction;  ///< of unit length
    float length = 0;
    AtStart atStart = AtStart::Hit;
};

/// A convex set of points, thickened by a radius. Knowing its nearest point is enough to measure and to cast against
/// it, and unlike the solver's own casts that stays exact for long rays and large boxes.
class Convex {
public:
    explicit Convex(float radius = 0) : _radius(radius) {}

    Gap GapTo(const Capsule& probe) const;
    /// The gap at the first touch, whose distance is how far the probe went.
    std::optional<Gap> Cast(const Sweep& sweep) const;

protected:
    ~Convex() = default;

private:
    /// The point of the set, without its thickening, that is nearest to the given one.
    virtual Vector3 Nearest(Vector3 point) const = 0;
    Vector3 NearestOnAxis(const Capsule& probe) const;

    float _radius;
};

Vector3 NearestOnSegment(Vector3 a, Vector3 b, Vector3 point);

}  // namespace Engine::Physics
