#pragma once

#include "engine/base/event.h"
#include "engine/physics/contact.h"
#include "engine/physics/rigidbody.h"

namespace Engine {

namespace Physics {
class Simulation;
}

/// Whether a query also finds trigger colliders.
enum class Triggers { Ignore, Include };

/// What a cast met. The collider is good for this frame; keep it as a Ref.
struct CastHit {
    Collider* collider = nullptr;
    Vector3 point;   ///< on the collider's surface
    Vector3 normal;  ///< out of that surface
    float distance = 0;
};

/// The runtime's bodies and colliders, tuned by config/physics. Queries see every move at once, also between steps, and
/// allocate nothing. Their directions need not have unit length.
class PhysicsWorld final : public Referable {
public:
    explicit PhysicsWorld(Runtime& runtime);
    ~PhysicsWorld() override;

    /// Takes one step, moves the transforms, and then tells of broken joints, contacts and triggers.
    void Simulate(float seconds);

    Vector3 Gravity() const;
    void SetGravity(Vector3 gravity);

    /// The first hit. A ray does not hit a collider in which it starts.
    std::optional<CastHit> CastRay(const Ray& ray, float length, LayerMask layers = LayerMask::All(),
                                   Triggers triggers = Triggers::Include);
    std::optional<CastHit> CastLine(Vector3 from, Vector3 to, LayerMask layers = LayerMask::All(),
                                    Triggers triggers = Triggers::Include);
    /// The first hit. What the sphere overlaps at its start is hit at distance 0, with the normal against the ray.
    std::optional<CastHit> CastSphere(const Ray& ray, float radius, float length, LayerMask layers = LayerMask::All(),
                                      Triggers triggers = Triggers::Include);
    /// Fills the buffer with one hit for each collider, nearest first, and gives the part that it filled.
    std::span<CastHit> CastSphereAll(const Ray& ray, float radius, float length, std::span<CastHit> buffer,
                                     LayerMask layers = LayerMask::All(), Triggers triggers = Triggers::Include);
    /// Fills the buffer with the colliders that reach into the sphere, nearest first, and gives the part that it
    /// filled.
    std::span<Collider*> CollidersInSphere(Vector3 centre, float radius, std::span<Collider*> buffer,
                                           LayerMask layers = LayerMask::All(), Triggers triggers = Triggers::Include);

    /// The live solid colliders that have no body and are no character, in the order they were enabled.
    std::vector<Collider*> StaticColliders() const;
    /// Visits the live bodies in the order they were enabled. The visitor adds and removes none.
    void ForEachBody(const std::function<void(const Rigidbody&)>& visit) const;

    /// The real time spent inside the solver library's own step so far, for benchmarks.
    double SolverSeconds() const;
    /// Raised with true just before that step and with false just after it, so a benchmark can tell whose cost is
    /// whose.
    Event<bool>& Solving();

private:
    Physics::Simulation& _simulation;
};

}  // namespace Engine
