/*
 * Moves a capsule past static and kinematic volumes by casting it along its way. Move grows the
 * capsule by the skin, walks the level part of the displacement, slides the vertical part and last
 * probes for ground. Walk tries a plain slide and, if something steep blocks it, the same slide
 * from a step higher. Only the distance covered goes back to the body or transform.
 */
#include "engine/physics/character_controller.h"

#include "engine/physics/solver/simulation.h"

namespace Engine {
namespace {

using namespace Physics;

/// A capsule that is tried out along one move.
struct Walker {
    std::optional<Hit> Cast(const Capsule& probe, Vector3 way) const {
        const Sweep sweep{probe, Normalized(way), Length(way), AtStart::HitIfDeepening};
        return simulation->solids.FirstHit(
            sweep, [&](const Volume& other) { return !other.IsDynamic() && volume->Meets(other); });
    }

    bool IsGentle(Vector3 normal) const { return normal.y >= leastUp; }

    /// The rim of a ledge meets the capsule at any angle, so the surface just behind the rim decides.
    bool CanStandOn(const Gap& gap) const {
        if (IsGentle(gap.normal)) return true;
        // Starts 1 cm behind the rim and 5 cm above it, then looks 10 cm down with a probe of no
        // radius.
        const Vector3 above = gap.point - Normalized(Flattened(gap.normal)) * 0.01f + Axis::up * 0.05f;
        const std::optional<Hit> top = Cast({above, above, 0}, Axis::up * -0.1f);
        return gap.normal.y > 0 && top && IsGentle(top->gap.normal);
    }

    /// Goes as far as it can in a straight line, and gives what stopped it.
    std::optional<Hit> Advance(Vector3 way) {
        const std::optional<Hit> hit = Cast(capsule, way);
        capsule = capsule.Moved(hit ? Normalized(way) * hit->gap.distance : way);
        return hit;
    }

    /// True when something steep was in the way.
    bool Slide(Vector3 way) {
        const Vector3 wanted = way;
        bool blocked = false;
        // Stops once what is left no longer leads the wanted way, as in a corner. A zero move
        // takes no turn at all, as it has no direction to cast along.
        for (int turn = 0; turn < 4 && Dot(way, wanted) > 1e-10f; ++turn) {
            const Vector3 end = capsule.a + way;
            const std::optional<Hit> hit = Advance(way);
            if (!hit || (wanted.y < 0 && CanStandOn(hit->gap))) break;
            const bool wall = wanted.y == 0 && !IsGentle(hit->gap.normal);
            // Against a wall the flattened normal keeps the way level, so walking does not creep
            // up steep slopes; on a gentle slope the full normal turns it uphill.
            way = ProjectOnPlane(end - capsule.a, wall ? Flattened(hit->gap.normal) : hit->gap.normal);
            blocked |= wall;
        }
        return blocked;
    }

    void Walk(Vector3 way, float stepHeight) {
        // Copied before Slide moves this one, so the second try starts from the same place.
        Walker climber = *this;
        const Capsule start = capsule;
        if (!Slide(way)) return;

        climber.Advance(Axis::up * stepHeight);
        // A ceiling may cut the rise short, and the descent must undo only what was gained.
        const float lift = climber.capsule.a.y - start.a.y;
        climber.Slide(way);
        const std::optional<Hit> landing = climber.Advance(Axis::up * -lift);
        // The round bottom can catch an edge higher than the lift, so the contact point itself is
        // held to the step height.
        const float highest = start.Box().min.y + stepHeight;
        if (landing && (landing->gap.point.y > highest || !CanStandOn(landing->gap))) return;
        if (Dot(climber.capsule.a - capsule.a, way) > 0) capsule = climber.capsule;
    }

    const Simulation* simulation;
    const Volume* volume;
    Capsule capsule;
    float leastUp;
};

}  // namespace

void CharacterController::Describe(Description<CharacterController>& type) {
    type.Base<CapsuleCollider>();
    type.Field("stepHeight", &CharacterController::_stepHeight).AtLeast(0);
    type.Field("slopeLimit", &CharacterController::_slopeLimit).Range(0, 89);
    type.Field("skin", &CharacterController::_skin).Above(0);
}

void CharacterController::Move(Vector3 displacement) {
    if (!IsFinite(displacement)) return ReportNotFinite(*this, "move");
    Simulation& simulation = Simulation::Of(*this);
    simulation.Refresh();

    Capsule start = GetVolume().Current().Core();
    start.radius += _skin;
    Walker walker{&simulation, &GetVolume(), start, std::cos(Radians(_slopeLimit))};
    walker.Walk(Flattened(displacement), _stepHeight);
    // Falling after walking lets a walk off a ledge drop within the same call.
    walker.Slide(Axis::up * displacement.y);
    const std::optional<Hit> ground = walker.Cast(walker.capsule, Axis::up * -_skin);
    _grounded = ground && walker.CanStandOn(ground->gap);

    const Vector3 moved = walker.capsule.a - start.a;
    if (Rigidbody* body = AttachedBody()) {
        body->MovePosition(body->Position() + moved);
    } else {
        GetTransform().SetPosition(GetTransform().Position() + moved);
    }
}

}  // namespace Engine
