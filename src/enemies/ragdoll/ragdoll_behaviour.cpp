#include "enemies/ragdoll/ragdoll_behaviour.h"

#include "core/combat/pushes.h"
#include "force/grab/force_grab_config.h"

namespace Pevrane {
namespace {

constexpr float widestNoise = 30;  ///< degrees

/// A grab holds a figure by its hips and its spine, and the limbs trail after.
float PullWeight(std::size_t bone) {
    constexpr std::size_t hips = 0;
    constexpr std::size_t spine = 5;
    return bone == hips || bone == spine ? 0.5f : 0.05f;
}

}  // namespace

void RagdollBehaviour::Describe(Description<RagdollBehaviour>& type) {
    type.Field("collisionDetectionMode", &RagdollBehaviour::collisionDetectionMode);
    type.Field("keepsHeading", &RagdollBehaviour::keepsHeading);
    type.Inject(&RagdollBehaviour::_grabConfig);
}

void RagdollBehaviour::OnLinked(GameEntity& entity) {
    _mainBody = Object().FindInParents<Rigidbody>();
    _animator = Object().FindInChildren<Animator>();
    _bones = BonesOf(Object(), _mainBody.Get());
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
    if (_mainBody) _mainBody->SetFrozen({});
    if (_animator) _animator->SetEnabled(false);
}

void RagdollBehaviour::OnForce(GameEntity& entity, Vector3 value, ForceMode forceMode, bool useGravity,
                               bool resetVelocity, bool useRandomization) {
    AddForce(entity, value, useGravity, resetVelocity, useRandomization, forceMode);
}

void RagdollBehaviour::AddForce(GameEntity& entity, Vector3 force, bool useGravity, bool resetVelocity,
                                bool useRandomization, ForceMode forceMode) {
    for (const Ref<Rigidbody>& bone : _bones) {
        SetLoose(*bone, true);
        bone->SetUseGravity(useGravity);
        if (resetVelocity) bone->SetVelocity(Vector3(0));
        bone->AddForce(useRandomization ? force + NoiseFor(force) * Length(force) : force, forceMode);
    }
    if (entity.hasForce()) entity.RemoveForce();
    // The last pull of a grab can reach the same frame as the throw, and would leave the body weightless.
    if (useGravity && entity.hasForceToTarget()) entity.RemoveForceToTarget();
}

Vector3 RagdollBehaviour::NoiseFor(Vector3 force) const {
    const Vector3 noise = AddNoiseOnAngle(GetRuntime().Random(), 0, widestNoise);
    if (!keepsHeading) return noise;
    return LookRotation(Flattened(force)) * (noise - Axis::right * std::sin(Radians(widestNoise / 2)));
}

void RagdollBehaviour::OnForceToTarget(GameEntity& entity, Vector3 target) {
    for (std::size_t i = 0; i < _bones.size(); ++i) {
        Rigidbody& bone = *_bones[i];
        SetLoose(bone, true);
        bone.SetUseGravity(false);
        const Vector3 pull = (target - bone.Position()) * PullWeight(i) * _grabConfig->attractionAccelerationForRagdoll;
        Launch(bone, ClampLength(pull, _grabConfig->attractionLimitForRagdoll));
    }
    entity.RemoveForceToTarget();
}

}  // namespace Pevrane
