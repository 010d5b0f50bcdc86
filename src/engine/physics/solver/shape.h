#pragma once

#include <memory>
#include <span>
#include <vector>

#include "engine/physics/solver/convex.h"

class btCollisionShape;
class btConvexShape;

namespace Engine::Physics {

/// A collider's geometry at one scale, about its centre.
class Shape {
public:
    virtual ~Shape() = default;

    virtual btCollisionShape& ForSolver() = 0;
    /// Right for a probe that touches or overlaps; a distant one may be given as endlessly far.
    virtual Gap GapTo(const Capsule& probe) const = 0;
    virtual std::optional<Gap> Cast(const Sweep& sweep) const = 0;
    /// `pose` places the other shape in the space of this one.
    virtual bool Overlaps(const btConvexShape& other, const btTransform& pose) const = 0;
    /// How far the other would have to move to come clear of this one, or of the surface of a mesh; 0 when apart.
    virtual float Depth(const btConvexShape& other, const btTransform& pose) const = 0;
    virtual void AppendTriangles(std::vector<Vector3>& corners) const = 0;

    Bounds bounds;
    /// A large capsule within the shape, which stands for it along the way of a fast move.
    Capsule core;
    /// Whether the core is the whole shape.
    bool round = false;
    /// Whether a dynamic body or a trigger needs another shape than a static collider does.
    bool fromMesh = false;
};

/// A shape in the world.
struct PlacedShape {
    Capsule Core() const { return shape->core.Placed(pose); }
    Gap GapTo(const Capsule& probe) const;
    std::optional<Gap> Cast(const Sweep& sweep) const;
    /// The other must be convex.
    bool Overlaps(const PlacedShape& other) const;
    /// How far the two reach into one another; one of them must be convex.
    float Depth(const PlacedShape& other) const;
    void Place(const Pose& newPose);

    std::unique_ptr<Shape> shape;
    Pose pose;
    Bounds bounds;
};

std::unique_ptr<Shape> MakeBox(Vector3 size);
/// A sphere where the height, from tip to tip, is no more than the width.
std::unique_ptr<Shape> MakeCapsule(float radius, float height, int axis);
std::unique_ptr<Shape> MakeMesh(std::span<const Vector3> vertices, std::span<const int> triangles, Vector3 scale,
                                bool convex);

}  // namespace Engine::Physics
