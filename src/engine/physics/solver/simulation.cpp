/*
 * Runs the physics step and keeps transforms, bodies, volumes and the three trees in agreement
 * around it. Changes wait in notedBodies and notedVolumes until Refresh takes them in, so a query
 * or a step that reads the trees refreshes first. A step prepares the bodies, solves, collects
 * contacts, writes the results back and then tells the hearers. Between steps the transforms are
 * drawn part of the way along the last step, and ShowTruePoses puts them back.
 */
#include "engine/physics/solver/simulation.h"

#include "engine/physics/constant_force.h"
#include "engine/physics/physics_settings.h"
#include "engine/physics/solver/link.h"
#include "engine/physics/solver/start_check.h"
#include "engine/scene/runtime.h"

namespace Engine::Physics {

Simulation::Simulation(Runtime& owner) : Simulation(owner, *owner.Assets().Load<PhysicsSettings>("config/physics")) {}

Simulation::Simulation(Runtime& owner, const PhysicsSettings& settings)
    : runtime(owner),
      gravity(settings.gravity),
      solver(settings.solverIterations),
      _longestMove(settings.longestMove),
      _matrix(settings.Matrix()) {
    runtime.On(Phase::BeforeStep).Add(this, &Simulation::ShowTruePoses);
    runtime.On(Phase::Interpolation).Add(this, &Simulation::ShowBetweenSteps);
    // A failed check of what was built throws out of this handler, while the check of what has
    // awoken hands back the objects to refuse.
    runtime.Scenes().built.Add(this, [this](std::span<SceneObject* const> objects) { CheckStart(*this, objects); });
    runtime.Scenes().awoken.Add(this,
                                [this](std::span<SceneObject* const> objects, std::vector<SceneObject*>& refused) {
                                    CheckArrivals(*this, objects, refused);
                                });
}

Simulation& Simulation::Of(const Component& component) {
    return component.GetRuntime().Get<Simulation>();
}

bool Simulation::InStep() const {
    return runtime.Time().InPhysicsStep();
}

void Simulation::Step(float seconds) {
    // The flag stays up while BreakJoints and Tell run callbacks, so a Step called from one of
    // them throws here instead of starting a second step inside the first.
    if (_stepping) throw Error("cannot simulate from within a physics callback");
    _stepping = true;
    runtime.Log().Guard("physics step", [&] {
        PrepareStep(seconds);
        solver.Step(seconds);
        // Contacts are collected before FinishStep changes any pose, overlaps after it, when its
        // last Refresh has brought the trees to the final poses.
        _touches.FindContacts(*this);
        FinishStep();
        _touches.FindOverlaps(*this);
        ForEachAhead(volumes, [](Volume& volume) { volume.EndStep(); });
        BreakJoints();
        _touches.Tell(_hearers);
    });
    _stepping = false;
}

void Simulation::PrepareStep(float seconds) {
    _shownFraction = 1;
    Refresh();
    for (const ConstantForce* force : constantForces) force->Push();
    ForEachAhead(volumes, [](Volume& volume) { volume.BeginStep(); });
    ForEachAhead(bodies, &Body::PreloadStepping, &Body::PreloadOwner, [&](Body& body) { body.PrepareStep(seconds); });
    for (Link* link : links) link->PrepareStep();
}

// Nothing between the bodies' own finish and their stops changes a collider's shape, so the bodies that were too slow
// to pass through anything are still too slow.
void Simulation::FinishStep() {
    fastBodies.clear();
    ForEachAhead(bodies, &Body::PreloadFinishing, &Body::PreloadVolumes, [](Body& body) { body.FinishStep(); });
    // Moves are settled and the trees refreshed before the fast bodies look for obstacles, and
    // once more afterwards, since a stop changes poses again.
    SettleMoves(false);
    Refresh();
    ForEachAhead(fastBodies, [](Body& body) { body.StopAtObstacle(); });
    SettleMoves(false);
    Refresh();
}

void Simulation::BreakJoints() {
    // The breaks are gathered first, so that links is not being walked while joints are disabled
    // and callbacks run.
    _breaks.clear();
    for (const Link* link : links) {
        if (const std::optional<float> force = link->BreakingForce()) _breaks.push_back({&link->GetJoint(), *force});
    }
    for (const Break& broken : _breaks) {
        // A hearer of an earlier break may have destroyed this joint already.
        if (!broken.joint) continue;
        broken.joint->SetEnabled(false);
        broken.joint->Destroy();
        _hearers.Tell(&broken.joint->Object(), Behaviour::JointBroken,
                      [&](Behaviour& hearer) { hearer.OnJointBroken(broken.force); });
    }
}

void Simulation::Refresh() {
    AbsorbMoves();
    ForEachAhead(notedVolumes, &Volume::PreloadParts, &Volume::PreloadLeaves, [](Volume& volume) { volume.Refresh(); });
    notedVolumes.clear();
    solids.Balance();
    triggers.Balance();
    fixedSolids.Balance();
}

void Simulation::AbsorbMoves() {
    // Absorb must not note further bodies, as growing the vector would invalidate this loop.
    for (Body* body : notedBodies) body->Absorb();
    notedBodies.clear();
}

// Settling a body notes those below it, so the list grows while it is worked off.
void Simulation::SettleMoves(bool onlyDrawn) {
    settling = true;
    ForEachAhead(notedBodies, &Body::PreloadSettling, [&](Body& body) { body.Settle(onlyDrawn); });
    settling = false;
    notedBodies.clear();
}

void Simulation::ShowTruePoses() {
    AbsorbMoves();
    _shownFraction = 1;
    ForEachAhead(bodies, &Body::PreloadSettling, [](Body& body) { body.ShowTruePose(); });
    SettleMoves(false);
}

void Simulation::ShowBetweenSteps() {
    AbsorbMoves();
    _shownFraction = runtime.Time().StepFraction();
    ForEachAhead(bodies, &Body::PreloadSettling, [&](Body& body) { body.ShowBetweenSteps(_shownFraction); });
    SettleMoves(true);
}

std::span<const Hit> Simulation::AllHits(const Sweep& sweep, LayerMask layers, bool withTriggers) {
    Refresh();
    _hits.clear();
    const auto accepts = [&](const Volume& volume) { return layers.Contains(volume.GetLayer()); };
    const auto collect = [&](const Hit& hit) { _hits.push_back(hit); };
    solids.ForEachHit(sweep, accepts, collect);
    if (withTriggers) triggers.ForEachHit(sweep, accepts, collect);

    // All that overlap at the start are at distance 0; among them the nearest to the probe's middle comes first.
    std::ranges::sort(_hits, {}, [&](const Hit& hit) {
        // Of two hits at distance 0 with squared lengths of 0.04 and 0.25, the first goes ahead.
        // If those are equal too, the lower id does, so the order does not depend on how the trees
        // are walked.
        return std::tuple(hit.gap.distance, LengthSquared(hit.gap.point - sweep.probe.a), hit.volume->Id());
    });
    return _hits;
}

}  // namespace Engine::Physics
