#pragma once

#include "engine/assets/record.h"
#include "engine/scene/behaviour.h"

namespace Engine {

class Rigidbody;

namespace Physics {
class Shape;
class Volume;
}  // namespace Physics

/// A shape that blocks or, as a trigger, only notices. It is on its object's layer, scales with its transform, and
/// belongs to the nearest Rigidbody on or above its object. Without one it is static, though it may still be moved.
class Collider : public Behaviour {
public:
    static void Describe(Description<Collider>& type);
    Collider();
    ~Collider() override;

    void OnEnable() override;
    void OnDisable() override;
    void OnReparented() override;
    void OnLayerChanged() override;

    /// Null for a static collider.
    Rigidbody* AttachedBody() const;
    Bounds WorldBounds() const;
    /// Adds three corners in world space for each triangle of its surface; Cross(b - a, c - a) points outward.
    void AppendTriangles(std::vector<Vector3>& corners) const;

    bool IsTrigger() const { return _trigger; }
    void SetTrigger(bool trigger);
    /// In the object's space.
    Vector3 Centre() const { return _centre; }
    void SetCentre(Vector3 centre);
    float Friction() const { return _friction; }
    float Bounce() const { return _bounce; }

protected:
    void Reshape();
    /// Changes one of the numbers from which the shape is made, unless the value is not finite.
    void Resize(Vector3& measure, Vector3 value);
    void Resize(float& measure, float value);
    Physics::Volume& GetVolume() const;

private:
    friend class Physics::Volume;

    /// `convex` is asked of a trigger, and of a collider on a dynamic body.
    virtual std::unique_ptr<Physics::Shape> MakeShape(Vector3 scale, bool convex) const = 0;
    /// Whether it meets static triggers even without a body.
    virtual bool Roams() const { return false; }

    Vector3 _centre;
    float _friction = 0.6f;  ///< a contact takes the geometric mean of the two
    float _bounce = 0;       ///< the share of speed that an impact gives back; a contact takes the greater
    bool _trigger = false;
    mutable std::unique_ptr<Physics::Volume> _volume;
};

class BoxCollider final : public Collider {
public:
    static void Describe(Description<BoxCollider>& type);

    Vector3 Size() const { return _size; }
    void SetSize(Vector3 size) { Resize(_size, size); }

private:
    std::unique_ptr<Physics::Shape> MakeShape(Vector3 scale, bool convex) const override;

    Vector3 _size{1};
};

/// Stays round under uneven scale, of which it takes the largest.
class SphereCollider final : public Collider {
public:
    static void Describe(Description<SphereCollider>& type);

    float Radius() const { return _radius; }
    void SetRadius(float radius) { Resize(_radius, radius); }

private:
    std::unique_ptr<Physics::Shape> MakeShape(Vector3 scale, bool convex) const override;

    float _radius = 0.5f;
};

enum class CapsuleAxis { X, Y, Z };
void Describe(EnumDescription<CapsuleAxis>& type);

class CapsuleCollider : public Collider {
public:
    static void Describe(Description<CapsuleCollider>& type);

    float Radius() const { return _radius; }
    void SetRadius(float radius) { Resize(_radius, radius); }
    /// From tip to tip.
    float Height() const { return _height; }
    void SetHeight(float height) { Resize(_height, height); }

private:
    std::unique_ptr<Physics::Shape> MakeShape(Vector3 scale, bool convex) const override;

    float _radius = 0.5f;
    float _height = 2;
    CapsuleAxis _axis = CapsuleAxis::Y;
};

/// The surface of a MeshCollider.
class CollisionMesh final : public Record {
public:
    static void Describe(Description<CollisionMesh>& type);

    /// Throws when the triangles and the vertices do not fit together.
    void Check() const;

    std::vector<Vector3> vertices;
    std::vector<int> triangles;  ///< three vertex numbers each, clockwise as seen from outside
};

/// A hollow surface of triangles. As a trigger or on a dynamic body it is the solid convex hull of its vertices.
class MeshCollider final : public Collider {
public:
    static void Describe(Description<MeshCollider>& type);

    void SetMesh(Ref<CollisionMesh> mesh);

private:
    std::unique_ptr<Physics::Shape> MakeShape(Vector3 scale, bool convex) const override;

    Ref<CollisionMesh> _mesh;
};

}  // namespace Engine
