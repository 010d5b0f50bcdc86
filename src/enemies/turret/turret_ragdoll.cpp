/*
 * Turns the forces on a turret's entity into motion of its head. Linking collects the bones
 * without the static base, makes them kinematic and registers them with the head as the main one.
 * A push frees the bones, drives the head and, on a live turret, starts a timed routine that makes
 * the head kinematic again. A pull frees them too, but starts no such routine, and is dropped once
 * the turret is on hold.
 */
#include "enemies/turret/turret_ragdoll.h"

#include "core/combat/enemy_config.h"
#include "core/combat/pushes.h"
#include "core/loop/inject_all.h"
#include "engine/tasks/waits.h"
#include "force/grab/force_grab_config.h"

namespace Pevrane {
namespace {

constexpr float widestNoise = 30;  ///< degrees

}  // namespace

void TurretRagdollBehaviour::Describe(Description<TurretRagdollBehaviour>& type) {
    using Self = TurretRagdollBehaviour;
    type.Field("collisionDetectionMode", &Self::collisionDetectionMode);
    type.Field("staticBaseRigidbody", &Self::staticBaseRigidbody).Required();
    type.Field("headRigidbody", &Self::headRigidbody).Required();
    type.Field("stunned", &Self::stunned);
    InjectAll(type, &Self::_grabConfig, &Self::_enemyConfig);
}

void TurretRagdollBehaviour::OnLinked(GameEntity& entity) {
    _mainBody = Object().FindInParents<Rigidbody>();
    _bones = BonesOf(Object(), _mainBody.Get());
    // With the base out of the list, the loops in AddForce and OnForceToTarget cannot make it
    // loose.
    std::erase(_bones, staticBaseRigidbody);
    for (const Ref<Rigidbody>& bone : _bones) {
        bone->SetDetectionMode(collisionDetectionMode);
        bone->SetKinematic(true);
    }
    staticBaseRigidbody->SetKinematic(true);
    entity.AddRagdoll(_bones, headRigidbody);
    entity.AddDeadListener(this);
    entity.AddForceListener(this);
    entity.AddForceToTargetListener(this);
    entity.AddGrabbedListener(this);
}

void TurretRagdollBehaviour::FreeRagdoll() {
    if (_mainBody) _mainBody->SetFrozen({});
}

void TurretRagdollBehaviour::OnForce(GameEntity& entity, Vector3 value, ForceMode forceMode, bool useGravity,
                                     bool resetVelocity, bool useRandomization) {
    AddForce(entity, value,
             {.mode = forceMode, .fromRest = resetVelocity, .scattered = useRandomization, .weightless = !useGravity});
}

void TurretRagdollBehaviour::AddForce(GameEntity& entity, Vector3 force, Flight flight) {
    const float strength = Length(force);
    const Vector3 way = Normalized(force);
    for (const Ref<Rigidbody>& bone : _bones) {
        bone->SetKinematic(false);
        bone->SetUseGravity(!flight.weightless);
        if (flight.fromRest) bone->SetVelocity(Vector3(0));
    }
    const Vector3 noise = flight.scattered ? AddNoiseOnAngle(0, widestNoise) : Vector3(0);
    // The noise is added to a unit direction and the sum is not normalised, so it changes the
    // strength as well: a push of 10 along x with a noise of (0.5, 0, 0) becomes 15.
    headRigidbody->AddForce((way + noise) * strength, flight.mode);

    // Ends the wait of an earlier push, which would otherwise stop the head in the middle of this
    // one. A dead turret starts no new wait, so its head stays loose.
    StopRoutines();
    if (!entity.isDead()) {
        Start(ActivateHead());
        stunned.Raise();
    }
    if (entity.hasForce()) entity.RemoveForce();
}

Vector3 TurretRagdollBehaviour::AddNoiseOnAngle(float min, float max) const {
    return Pevrane::AddNoiseOnAngle(GetRuntime().Random(), min, max);
}

Routine TurretRagdollBehaviour::ActivateHead() {
    // Half the configured stun: a stunAfterSwipeTime of 2 holds the head loose for 1 second.
    co_await Seconds(_enemyConfig->turrets.stunAfterSwipeTime * 0.5f);
    headRigidbody->SetKinematic(true);
}

void TurretRagdollBehaviour::OnForceToTarget(GameEntity& entity, Vector3 target) {
    // Removed before the hold test, so that a refused pull does not stay on the entity.
    entity.RemoveForceToTarget();
    // A pull that was asked for before the head came off would drag it from the hold.
    if (entity.isHold()) return;
    for (const Ref<Rigidbody>& bone : _bones) {
        bone->SetKinematic(false);
        bone->SetUseGravity(false);
        // Each pull starts from rest, so that successive pulls do not add up their speed.
        bone->SetVelocity(Vector3(0));
    }
    const Vector3 pull = (target - headRigidbody->Position()) * _grabConfig->attractionAccelerationForRagdoll;
    headRigidbody->AddForce(ClampLength(pull, _grabConfig->attractionLimitForRagdoll), ForceMode::Acceleration);
}

}  // namespace Pevrane
