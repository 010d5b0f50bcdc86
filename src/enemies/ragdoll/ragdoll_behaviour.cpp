/*
 * Carries an entity's forces to the bones of its figure. Linking gathers the bones, registers them
 * as the entity's ragdoll and leaves them bound to the animation. Death or a grab switches the
 * animator off, and a Force or ForceToTarget sets the bones loose. The handlers take the served
 * component off the entity again, so that one request acts once.
 */
#include "enemies/ragdoll/ragdoll_behaviour.h"

#include "core/combat/pushes.h"
#include "force/grab/force_grab_config.h"

namespace Pevrane {
namespace {

constexpr float widestNoise = 30;  ///< degrees

}  // namespace

void RagdollBehaviour::Describe(Description<RagdollBehaviour>& type) {
    type.Field("mainBody", &RagdollBehaviour::mainBody).Required();
    type.Field("hips", &RagdollBehaviour::hips);
    type.Field("spine", &RagdollBehaviour::spine);
    type.Field("collisionDetectionMode", &RagdollBehaviour::collisionDetectionMode);
    type.Field("keepsHeading", &RagdollBehaviour::keepsHeading);
    type.Inject(&RagdollBehaviour::_grabConfig);
}

void RagdollBehaviour::OnLinked(GameEntity& entity) {
    // The part that all enemies share cannot name them, since the figure that has them comes with each kind.
    if (!hips || !spine) {
        throw ContentError(Object().Origin(), "the ragdoll {} names no hips or spine", Object().Path());
    }
    _animator = Object().FindInChildren<Animator>();
    _bones = BonesOf(Object(), mainBody.Get());
    entity.AddRagdoll(_bones, hips);
    for (const Ref<Rigidbody>& bone : _bones) {
        bone->SetDetectionMode(collisionDetectionMode);
        SetLoose(*bone, false);
    }
    entity.AddDeadListener(this);
    entity.AddForceListener(this);
    entity.AddForceToTargetListener(this);
    entity.AddGrabbedListener(this);
}

void RagdollBehaviour::FreeRagdoll() {
    if (mainBody) mainBody->SetFrozen({});
    if (_animator) _animator->SetEnabled(false);
}

void RagdollBehaviour::OnForce(GameEntity& entity, Vector3 value, ForceMode forceMode, bool useGravity,
                               bool resetVelocity, bool useRandomization) {
    Push(entity, value,
         {.mode = forceMode, .fromRest = resetVelocity, .scattered = useRandomization, .weightless = !useGravity});
}

void RagdollBehaviour::Push(GameEntity& entity, Vector3 push, Flight flight) {
    for (const Ref<Rigidbody>& bone : _bones) {
        SetLoose(*bone, true);
        bone->SetUseGravity(!flight.weightless);
        if (flight.fromRest) bone->SetVelocity(Vector3(0));
        // The noise grows with the push. Without keepsHeading its parts are sines of 0 to 30
        // degrees, so a push of 10 gets up to 5 added along an axis.
        bone->AddForce(flight.scattered ? push + NoiseFor(push) * Length(push) : push, flight.mode);
    }
    if (entity.hasForce()) entity.RemoveForce();
    // The last pull of a grab can reach the same frame as the throw, and would leave the body weightless.
    if (!flight.weightless && entity.hasForceToTarget()) entity.RemoveForceToTarget();
}

float RagdollBehaviour::PullWeight(const Rigidbody& bone) const {
    return &bone == hips.Get() || &bone == spine.Get() ? 0.5f : 0.05f;
}

Vector3 RagdollBehaviour::NoiseFor(Vector3 force) const {
    const Vector3 noise = AddNoiseOnAngle(GetRuntime().Random(), 0, widestNoise);
    if (!keepsHeading) return noise;
    // The sines run from 0 to 0.5. Taking sin 15°, about 0.26, off the x part leaves -0.26 to
    // 0.24, so the noise strays to both sides, while y and z do not go below zero. The turn then
    // lays z along the heading of the push.
    return LookRotation(Flattened(force)) * (noise - Axis::right * std::sin(Radians(widestNoise / 2)));
}

void RagdollBehaviour::OnForceToTarget(GameEntity& entity, Vector3 target) {
    for (const Ref<Rigidbody>& each : _bones) {
        Rigidbody& bone = *each;
        SetLoose(bone, true);
        bone.SetUseGravity(false);
        const Vector3 pull =
            (target - bone.Position()) * PullWeight(bone) * _grabConfig->attractionAccelerationForRagdoll;
        // The limit comes after the weight: 2 m from the target the hips ask for 1 times the
        // configured acceleration and a limb for 0.1 times, and only then is the pull cut.
        Launch(bone, ClampLength(pull, _grabConfig->attractionLimitForRagdoll));
    }
    entity.RemoveForceToTarget();
}

}  // namespace Pevrane
