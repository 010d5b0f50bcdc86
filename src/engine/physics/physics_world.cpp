/*
 * Gives the rest of the engine its way into the simulation, to which it holds a reference without
 * owning it. The queries all come down to Cast, which vets and normalizes the input and has the
 * simulation sweep a ball along the ray. The callers then copy the hits into their own result
 * types. Stepping and gravity are checked here before they reach the simulation.
 */
#include "engine/physics/physics_world.h"

#include "engine/physics/solver/simulation.h"
#include "engine/scene/runtime.h"

namespace Engine {
namespace {

using namespace Physics;

/// Keeps the arithmetic of an endless cast finite.
constexpr float longestCast = 100'000;

CastHit ToCastHit(const Hit& hit, const Ray& ray) {
    // A distance of 0 means an overlap at the start, where the way back along the ray stands in
    // for the surface normal: a ray along (0, 0, 2) gives (0, 0, -1).
    const Vector3 normal = hit.gap.distance > 0 ? hit.gap.normal : -Normalized(ray.direction);
    return {&hit.volume->GetCollider(), hit.gap.point, normal, hit.gap.distance};
}

std::span<const Hit> Cast(Simulation& simulation, const Ray& ray, float radius, float length, LayerMask layers,
                          Triggers triggers) {
    // An infinite length is allowed, as the clamp below cuts it to `longestCast`; a NaN could not
    // be clamped to anything useful. The empty span returned here looks to the caller like a query
    // that met nothing.
    if (!IsFinite(ray.origin) || !IsFinite(ray.direction) || !std::isfinite(radius) || std::isnan(length)) {
        simulation.runtime.Log().Report("a physics query that is not finite was ignored");
        return {};
    }
    const Vector3 direction = Normalized(ray.direction);
    // Both ends are the origin, so what moves is a ball, or a point when the radius is 0 or less.
    // A length of 250,000 becomes 100,000 and one of -3 becomes 0, as does any length without a
    // direction. The last member sets rays apart from balls: a ball hits what it starts in, a ray
    // does not.
    const Sweep sweep{{ray.origin, ray.origin, std::max(radius, 0.0f)},
                      direction,
                      direction == Vector3() ? 0 : std::clamp(length, 0.0f, longestCast),
                      radius > 0 ? AtStart::Hit : AtStart::Miss};
    return simulation.AllHits(sweep, layers, triggers == Triggers::Include);
}

}  // namespace

PhysicsWorld::PhysicsWorld(Runtime& runtime) : _simulation(runtime.Get<Simulation>()) {}
PhysicsWorld::~PhysicsWorld() = default;

void PhysicsWorld::Simulate(float seconds) {
    // Zero seconds is no error, but takes no step.
    if (!std::isfinite(seconds) || seconds < 0) throw Error("cannot simulate {} seconds", seconds);
    if (seconds > 0) _simulation.Step(seconds);
}

Vector3 PhysicsWorld::Gravity() const {
    return _simulation.gravity;
}

void PhysicsWorld::SetGravity(Vector3 gravity) {
    if (!IsFinite(gravity)) return _simulation.runtime.Log().Report("a gravity that is not finite was ignored");
    // Setting the same gravity again lets sleeping bodies lie. After a real change they must be
    // woken, or they would rest on as if nothing had happened.
    if (std::exchange(_simulation.gravity, gravity) == gravity) return;
    for (Body* body : _simulation.bodies) body->Wake();
}

std::optional<CastHit> PhysicsWorld::CastRay(const Ray& ray, float length, LayerMask layers, Triggers triggers) {
    return CastSphere(ray, 0, length, layers, triggers);
}

std::optional<CastHit> PhysicsWorld::CastLine(Vector3 from, Vector3 to, LayerMask layers, Triggers triggers) {
    // The direction keeps its full length, since Cast normalizes it, and the distance sets the
    // reach: from (0, 0, 0) to (3, 4, 0) it is 5.
    return CastRay({from, to - from}, Distance(from, to), layers, triggers);
}

std::optional<CastHit> PhysicsWorld::CastSphere(const Ray& ray, float radius, float length, LayerMask layers,
                                                Triggers triggers) {
    const std::span<const Hit> hits = Cast(_simulation, ray, radius, length, layers, triggers);
    if (hits.empty()) return std::nullopt;
    // Relies on the simulation giving its hits nearest first.
    return ToCastHit(hits.front(), ray);
}

std::span<CastHit> PhysicsWorld::CastSphereAll(const Ray& ray, float radius, float length, std::span<CastHit> buffer,
                                               LayerMask layers, Triggers triggers) {
    const std::span<const Hit> hits = Cast(_simulation, ray, radius, length, layers, triggers);
    // Three hits in a buffer of eight give a span of three; in a buffer of two, the two nearest. A
    // full span therefore does not tell whether more was hit.
    buffer = buffer.first(std::min(buffer.size(), hits.size()));
    for (std::size_t i = 0; i < buffer.size(); ++i) buffer[i] = ToCastHit(hits[i], ray);
    return buffer;
}

std::span<Collider*> PhysicsWorld::CollidersInSphere(Vector3 centre, float radius, std::span<Collider*> buffer,
                                                     LayerMask layers, Triggers triggers) {
    // With a length of 0 the ball stays where it is, so it finds only what it overlaps there.
    const std::span<const Hit> hits = Cast(_simulation, {centre}, radius, 0, layers, triggers);
    buffer = buffer.first(std::min(buffer.size(), hits.size()));
    for (std::size_t i = 0; i < buffer.size(); ++i) buffer[i] = &hits[i].volume->GetCollider();
    return buffer;
}

std::vector<Collider*> PhysicsWorld::StaticColliders() const {
    std::vector<Collider*> colliders;
    for (const Volume* volume : _simulation.volumes) {
        if (volume->IsScenery() && !volume->IsTrigger()) colliders.push_back(&volume->GetCollider());
    }
    return colliders;
}

void PhysicsWorld::ForEachBody(const std::function<void(const Rigidbody&)>& visit) const {
    // Walks the simulation's own list, not a copy, which is why the visitor must not enable or
    // disable bodies.
    for (const Body* body : _simulation.bodies) visit(body->Owner());
}

double PhysicsWorld::SolverSeconds() const {
    return _simulation.solver.Seconds();
}

Event<bool>& PhysicsWorld::Solving() {
    return _simulation.solver.solving;
}

}  // namespace Engine
