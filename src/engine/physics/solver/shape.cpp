/*
 * Builds boxes, spheres, capsules, hulls and triangle meshes, each as a Bullet shape for the
 * solver beside the engine's own geometry for gaps and casts. A placed shape takes a query into
 * the shape's own space and brings the answer back to the world. Overlaps with a round shape are
 * measured as gaps to its capsule, while other overlaps and all depths go to Bullet's GJK and EPA.
 * A mesh asks its triangles one by one and keeps the nearest or deepest answer.
 */
#include "engine/physics/solver/shape.h"

#include <numeric>

#include <BulletCollision/CollisionShapes/btBoxShape.h>
#include <BulletCollision/CollisionShapes/btBvhTriangleMeshShape.h>
#include <BulletCollision/CollisionShapes/btCapsuleShape.h>
#include <BulletCollision/CollisionShapes/btConvexHullShape.h>
#include <BulletCollision/CollisionShapes/btSphereShape.h>
#include <BulletCollision/CollisionShapes/btTriangleIndexVertexArray.h>
#include <BulletCollision/CollisionShapes/btTriangleShape.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkEpa2.h>

namespace Engine::Physics {
namespace {

/// Half the thickness of a shape that is scaled to nothing.
constexpr float thinnest = 0.001f;

// GJK measures between the shapes without their margins, so these are added back: with 0.04 on
// each, cores 0.07 apart overlap. A search that finds no distance counts as an overlap.
bool ConvexOverlap(const btConvexShape& own, const btConvexShape& other, const btTransform& pose) {
    btGjkEpaSolver2::sResults found;
    return !btGjkEpaSolver2::Distance(&own, btTransform::getIdentity(), &other, pose, pose.getOrigin(), found) ||
           found.distance <= own.getMargin() + other.getMargin();
}

float ConvexDepth(const btConvexShape& own, const btConvexShape& other, const btTransform& pose) {
    btGjkEpaSolver2::sResults found;
    const btVector3 guess = pose.getOrigin().fuzzyZero() ? btVector3(1, 0, 0) : pose.getOrigin();
    if (!btGjkEpaSolver2::Penetration(&own, btTransform::getIdentity(), &other, pose, guess, found)) return 0;
    return std::max(-found.distance, 0.0f);
}

/// The capsule that fills a box along its longest side.
Capsule CapsuleWithin(Vector3 half) {
    const float radius = std::min({half.x, half.y, half.z});
    // Half sides of (1, 3, 2) give a radius of 1 and ends at y = -2 and 2, so the tips just reach
    // the faces; a cube gives a sphere.
    const int longest = ToBullet(half).maxAxis();
    Vector3 end;
    end[longest] = half[longest] - radius;
    return {-end, end, radius};
}

// Pairs a Bullet shape with an exact convex set. Gaps and casts come from the set, through the
// `Nearest` that a subclass supplies, and overlaps and depths from the Bullet shape, so both must
// describe the same geometry.
template <class SolverShape>
class ConvexShape : public Shape, protected Convex {
public:
    template <class... Args>
    explicit ConvexShape(float radius, Args... args) : Convex(radius), _solverShape(args...) {}

    btCollisionShape& ForSolver() override { return _solverShape; }
    Gap GapTo(const Capsule& probe) const override { return Convex::GapTo(probe); }
    std::optional<Gap> Cast(const Sweep& sweep) const override { return Convex::Cast(sweep); }
    bool Overlaps(const btConvexShape& other, const btTransform& pose) const override {
        return ConvexOverlap(_solverShape, other, pose);
    }
    float Depth(const btConvexShape& other, const btTransform& pose) const override {
        return ConvexDepth(_solverShape, other, pose);
    }

protected:
    SolverShape _solverShape;
};

void AppendQuad(std::vector<Vector3>& corners, Vector3 a, Vector3 b, Vector3 c, Vector3 d) {
    corners.insert(corners.end(), {a, b, c, a, c, d});
}

class BoxShape final : public ConvexShape<btBoxShape> {
public:
    explicit BoxShape(Vector3 half) : ConvexShape(0, ToBullet(half)) {
        bounds = {-half, half};
        core = CapsuleWithin(half);
    }

    void AppendTriangles(std::vector<Vector3>& corners) const override {
        const glm::mat3 axes(1);
        for (int axis = 0; axis < 3; ++axis) {
            for (const float side : {-1.0f, 1.0f}) {
                const Vector3 face = axes[axis] * bounds.max * side;
                // Of the two edges only u takes the sign of the side, so u cross v points out of
                // the box on both faces and the winding stays outward.
                const Vector3 u = axes[(axis + 1) % 3] * bounds.max * side;
                const Vector3 v = axes[(axis + 2) % 3] * bounds.max;
                AppendQuad(corners, face - u - v, face + u - v, face + u + v, face - u + v);
            }
        }
    }

private:
    Vector3 Nearest(Vector3 point) const override { return bounds.ClosestPoint(point); }
};

template <class SolverShape>
class RoundShape final : public ConvexShape<SolverShape> {
public:
    template <class... Args>
    explicit RoundShape(const Capsule& capsule, Args... args) : ConvexShape<SolverShape>(capsule.radius, args...) {
        this->bounds = capsule.Box();
        this->core = capsule;
        this->round = true;
    }

    void AppendTriangles(std::vector<Vector3>& corners) const override {
        constexpr int sides = 12;
        constexpr int ringsPerEnd = 4;
        const Capsule& capsule = this->core;
        // The capsule lies about the origin, so its end b is also its direction; a sphere's is
        // zero and gives none.
        const Quaternion upright = capsule.a == capsule.b ? Quaternion() : FromToRotation(Axis::up, capsule.b);
        const auto point = [&](int ring, int side) {
            const bool upper = ring < ringsPerEnd;
            // Rings 0 to 3 go from 0 to 90 degrees about b, and rings 4 to 7 from 90 to 180 about
            // a. The 90 comes twice, and the band between those two is the straight part, which
            // has no area on a sphere.
            const float pitch = 90.0f * static_cast<float>(upper ? ring : ring - 1) / (ringsPerEnd - 1);
            const Vector3 out = upright * Euler({pitch, 360.0f * static_cast<float>(side) / sides, 0}) * Axis::up;
            return (upper ? capsule.b : capsule.a) + out * capsule.radius;
        };
        for (int ring = 0; ring < 2 * ringsPerEnd - 1; ++ring) {
            for (int side = 0; side < sides; ++side) {
                AppendQuad(corners, point(ring, side), point(ring + 1, side), point(ring + 1, side + 1),
                           point(ring, side + 1));
            }
        }
    }

private:
    Vector3 Nearest(Vector3 point) const override { return NearestOnSegment(this->core.a, this->core.b, point); }
};

class HullShape final : public ConvexShape<btConvexHullShape> {
public:
    HullShape(std::vector<Vector3> corners, const Bounds& box) : ConvexShape(0), _corners(std::move(corners)) {
        // The bounds are not worked out for each point but once below, after the margin that they
        // include is set.
        for (const Vector3& corner : _corners) _solverShape.addPoint(ToBullet(corner), false);
        _solverShape.optimizeConvexHull();
        _solverShape.setMargin(0.01f);
        _solverShape.recalcLocalAabb();
        bounds = box;
        core = CapsuleWithin(glm::max(box.Extents() * 0.5f, thinnest)).Moved(box.Centre());
    }

    void AppendTriangles(std::vector<Vector3>& corners) const override {
        corners.insert(corners.end(), _corners.begin(), _corners.end());
    }

private:
    // Measures to a sphere of no size. GJK finds no distance for a point inside, which is then its
    // own nearest, so the gap there is 0 and has no normal.
    Vector3 Nearest(Vector3 point) const override {
        const btSphereShape dot(0);
        btGjkEpaSolver2::sResults found;
        const bool outside = btGjkEpaSolver2::Distance(&_solverShape, btTransform::getIdentity(), &dot,
                                                       ToBullet(Pose{point}), ToBullet(-point), found);
        return outside ? FromBullet(found.witnesses[0]) : point;
    }

    std::vector<Vector3> _corners;
};

class Triangle final : public Convex {
public:
    explicit Triangle(const btVector3* points)
        : corners{FromBullet(points[0]), FromBullet(points[1]), FromBullet(points[2])} {}

    std::array<Vector3, 3> corners;

private:
    Vector3 Nearest(Vector3 point) const override {
        const Vector3 normal = Cross(corners[1] - corners[0], corners[2] - corners[0]);
        // A triangle without area has no normal to divide by below, so its edges alone decide.
        bool overFace = normal != Vector3();
        Vector3 onEdge = corners[0];
        for (int i = 0; i < 3; ++i) {
            const Vector3 from = corners[i];
            const Vector3 to = corners[(i + 1) % 3];
            overFace &= Dot(Cross(to - from, point - from), normal) >= 0;
            const Vector3 candidate = NearestOnSegment(from, to, point);
            if (LengthSquared(candidate - point) < LengthSquared(onEdge - point)) onEdge = candidate;
        }
        // For corners (0, 0, 0), (1, 0, 0) and (0, 1, 0), the point (0.2, 0.2, 3) drops to (0.2,
        // 0.2, 0), while (2, 0, 0) is past an edge and gives (1, 0, 0).
        return overFace ? point - normal * (Dot(point - corners[0], normal) / LengthSquared(normal)) : onEdge;
    }
};

std::vector<int> Counted(std::size_t count) {
    std::vector<int> numbers(count);
    std::iota(numbers.begin(), numbers.end(), 0);
    return numbers;
}

// A mesh as a shell of triangles, of which Bullet's tree picks those near a query. It needs at
// least one, whose first corner also serves as its core.
class SurfaceShape final : public Shape {
public:
    SurfaceShape(std::vector<Vector3> corners, const Bounds& box)
        : _corners(std::move(corners)),
          _indices(Counted(_corners.size())),
          _triangles(static_cast<int>(_corners.size() / 3), _indices.data(), 3 * sizeof(int),
                     static_cast<int>(_corners.size()), &_corners[0].x, sizeof(Vector3)),
          _solverShape(&_triangles, true) {
        bounds = box;
        core = {_corners[0], _corners[0], thinnest};
    }

    btCollisionShape& ForSolver() override { return _solverShape; }

    Gap GapTo(const Capsule& probe) const override {
        Gap least;
        ForEachTriangle(probe.Box(), [&](const Triangle& triangle) {
            const Gap gap = triangle.GapTo(probe);
            if (gap.distance < least.distance) least = gap;
        });
        return least;
    }

    std::optional<Gap> Cast(const Sweep& sweep) const override {
        Bounds reach = sweep.probe.Box();
        reach.Include(sweep.probe.Moved(sweep.direction * sweep.length).Box());
        std::optional<Gap> first;
        ForEachTriangle(reach, [&](const Triangle& triangle) {
            // Each triangle judges a touch at the start by itself, so one that is passed over does
            // not hide a hit on another.
            const std::optional<Gap> hit = triangle.Cast(sweep);
            if (hit && (!first || hit->distance < first->distance)) first = hit;
        });
        return first;
    }

    bool Overlaps(const btConvexShape& other, const btTransform& pose) const override {
        btVector3 min, max;
        other.getAabb(pose, min, max);
        bool overlaps = false;
        ForEachTriangle({FromBullet(min), FromBullet(max)}, [&](const Triangle& triangle) {
            const auto& [a, b, c] = triangle.corners;
            btTriangleShape flat(ToBullet(a), ToBullet(b), ToBullet(c));
            flat.setMargin(0);
            // Bullet's walk cannot be stopped from here, so the costly test is skipped once one
            // triangle has met the other shape.
            overlaps = overlaps || ConvexOverlap(flat, other, pose);
        });
        return overlaps;
    }

    float Depth(const btConvexShape& other, const btTransform& pose) const override {
        btVector3 min, max;
        other.getAabb(pose, min, max);
        float deepest = 0;
        ForEachTriangle({FromBullet(min), FromBullet(max)}, [&](const Triangle& triangle) {
            const auto& [a, b, c] = triangle.corners;
            btTriangleShape flat(ToBullet(a), ToBullet(b), ToBullet(c));
            flat.setMargin(0);
            deepest = std::max(deepest, ConvexDepth(flat, other, pose));
        });
        return deepest;
    }

    void AppendTriangles(std::vector<Vector3>& corners) const override {
        corners.insert(corners.end(), _corners.begin(), _corners.end());
    }

private:
    template <class Visit>
    void ForEachTriangle(const Bounds& reach, const Visit& visit) const {
        struct Visitor final : btTriangleCallback {
            explicit Visitor(const Visit& function) : call(function) {}
            void processTriangle(btVector3* points, int, int) override { call(Triangle(points)); }
            const Visit& call;
        } visitor(visit);
        // Widened so that a triangle just outside still counts: a cast takes a gap of up to 0.0002
        // as a touch, which lies within this 0.001.
        _solverShape.processAllTriangles(&visitor, ToBullet(reach.min - thinnest), ToBullet(reach.max + thinnest));
    }

    // The order matters: the vertex array points into the two vectors and the solver shape at the
    // array, so each is built after what it uses, and neither vector may change afterwards.
    std::vector<Vector3> _corners;
    std::vector<int> _indices;
    btTriangleIndexVertexArray _triangles;
    btBvhTriangleMeshShape _solverShape;
};

Gap Placed(const Gap& gap, const Pose& pose) {
    return {gap.distance, pose * gap.point, pose.rotation * gap.normal};
}

/// Whether the box lies well inside the capsule: then whatever is in the box overlaps it, as the exact test would find
/// at far greater cost. A large trigger holds many bodies, and they are tested again in every step.
bool WellInside(const Bounds& box, const Capsule& capsule) {
    // Enough for rounding in the exact test, which works in the shape's own space, never to say otherwise.
    constexpr float margin = 0.01f;
    const float reach = capsule.radius - margin;
    if (reach <= 0) return false;
    const Vector3 axis = capsule.b - capsule.a;
    const float length = LengthSquared(axis);
    // A capsule is convex, so when all eight corners are in it the whole box is. The bits of
    // `corner` choose the ends: 5 takes the greatest x, the least y and the greatest z.
    for (int corner = 0; corner < 8; ++corner) {
        const Vector3 point{corner & 1 ? box.max.x : box.min.x, corner & 2 ? box.max.y : box.min.y,
                            corner & 4 ? box.max.z : box.min.z};
        const float along = length > 0 ? std::clamp(Dot(point - capsule.a, axis) / length, 0.0f, 1.0f) : 0;
        if (LengthSquared(point - (capsule.a + axis * along)) > reach * reach) return false;
    }
    return true;
}

}  // namespace

Gap PlacedShape::GapTo(const Capsule& probe) const {
    return Placed(shape->GapTo(probe.Placed(pose.Inverted())), pose);
}

std::optional<Gap> PlacedShape::Cast(const Sweep& sweep) const {
    const Pose inverse = pose.Inverted();
    const std::optional<Gap> hit =
        shape->Cast({sweep.probe.Placed(inverse), inverse.rotation * sweep.direction, sweep.length, sweep.atStart});
    if (!hit) return std::nullopt;
    return Placed(*hit, pose);
}

bool PlacedShape::Overlaps(const PlacedShape& other) const {
    if (other.shape->round) {
        const Capsule core = other.Core();
        // The quick test can only say yes; otherwise the exact gap decides, where a bare touch
        // counts.
        return (!shape->fromMesh && WellInside(bounds, core)) || GapTo(core).distance <= 0;
    }
    if (shape->round) return other.Overlaps(*this);
    return shape->Overlaps(static_cast<btConvexShape&>(other.shape->ForSolver()),
                           ToBullet(pose.Inverted() * other.pose));
}

float PlacedShape::Depth(const PlacedShape& other) const {
    // The cast below needs a convex argument. Two surfaces would pass the call back and forth
    // without end.
    if (!other.shape->ForSolver().isConvex()) return other.Depth(*this);
    return shape->Depth(static_cast<btConvexShape&>(other.shape->ForSolver()), ToBullet(pose.Inverted() * other.pose));
}

// Sets the pose and the world bounds together, since overlap tests read both; a pose set directly
// would leave the bounds behind.
void PlacedShape::Place(const Pose& newPose) {
    pose = newPose;
    if (shape->round) {
        bounds = Core().Box();
        return;
    }
    const glm::mat3 axes = glm::mat3_cast(pose.rotation);
    const Vector3 half = shape->bounds.Extents();
    // Half sides of (2, 1, 1) turned by 45 degrees about z reach 0.707 * (2 + 1) = 2.12 along x
    // and y, and 1 along z.
    const Vector3 reach = glm::abs(axes[0]) * half.x + glm::abs(axes[1]) * half.y + glm::abs(axes[2]) * half.z;
    bounds = Bounds::Around(pose * shape->bounds.Centre(), reach * 2.0f);
}

std::unique_ptr<Shape> MakeBox(Vector3 size) {
    // A side below 0.002, zero and negative ones too, comes out 0.002 thick.
    return std::make_unique<BoxShape>(glm::max(size * 0.5f, thinnest));
}

std::unique_ptr<Shape> MakeCapsule(float radius, float height, int axis) {
    radius = std::max(radius, thinnest);
    // Bullet wants the length between the end centres: radius 0.5 and height 2 give 1, while
    // height 0.8 is held at exactly 0 and makes a sphere.
    const float straight = std::max(height - 2 * radius, 0.0f);
    Vector3 end;
    end[axis] = straight / 2;
    const Capsule capsule{-end, end, radius};
    if (straight == 0) return std::make_unique<RoundShape<btSphereShape>>(capsule, radius);
    if (axis == 0) return std::make_unique<RoundShape<btCapsuleShapeX>>(capsule, radius, straight);
    if (axis == 1) return std::make_unique<RoundShape<btCapsuleShape>>(capsule, radius, straight);
    return std::make_unique<RoundShape<btCapsuleShapeZ>>(capsule, radius, straight);
}

std::unique_ptr<Shape> MakeMesh(std::span<const Vector3> vertices, std::span<const int> triangles, Vector3 scale,
                                bool convex) {
    std::vector<Vector3> corners;
    // Each triangle gets its own copies of its corners. The indices must be in range and come in
    // threes, and there must be some, as the first corner is read below.
    for (const int vertex : triangles) corners.push_back(vertices[vertex] * scale);
    const bool mirrored = scale.x * scale.y * scale.z < 0;
    // One or three negative scales turn the triangles inside out; reversing the whole list turns
    // each of them back, since the corners come in threes.
    if (mirrored) std::ranges::reverse(corners);
    Bounds box{corners[0], corners[0]};
    for (const Vector3& corner : corners) box.Include(corner);

    std::unique_ptr<Shape> shape;
    if (convex) {
        shape = std::make_unique<HullShape>(std::move(corners), box);
    } else {
        shape = std::make_unique<SurfaceShape>(std::move(corners), box);
    }
    shape->fromMesh = true;
    return shape;
}

}  // namespace Engine::Physics
