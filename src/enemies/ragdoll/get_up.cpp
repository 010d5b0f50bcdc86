/*
 * Brings a thrown enemy back to its feet, or kills it when it falls too far or ends up stranded.
 * GetUpAfterGrabBehaviour watches from the grab until the released figure lies still or has been
 * down too long, then calls GetUp. RagdollGetUpBehaviour puts the main body where the ragdoll
 * lies, gives the bones back to the animator and plays the matching animation. Each behaviour runs
 * its own routine, and both wait for lyingTime plus getUpTime, so a change to one wait must be
 * made in the other.
 */
#include "enemies/ragdoll/get_up.h"

#include "core/combat/enemy_config.h"
#include "core/combat/harm.h"
#include "core/combat/pushes.h"
#include "engine/physics/physics_world.h"

namespace Pevrane {
namespace {

constexpr ParameterId getUpBack{"GetUpBack"};
constexpr ParameterId getUpBelly{"GetUpBelly"};

constexpr float lyingHeight = 0.5f;       ///< metres from the ground to the hips, at most
constexpr float proppedHeight = 2;        ///< the same for a figure that leans on something
constexpr float restingSpeedSqr = 0.02f;  ///< (m/s)²
constexpr float footingTime = 0.2f;       ///< seconds in which an agent finds the mesh, at any frame rate
constexpr Vector3 standInGravity{0, -9.81f, 0};

}  // namespace

void RagdollGetUpBehaviour::Describe(Description<RagdollGetUpBehaviour>& type) {
    type.Field("animator", &RagdollGetUpBehaviour::animator).Required();
    type.Field("ragdollRigidbody", &RagdollGetUpBehaviour::ragdollRigidbody).Required();
    type.Field("mainRigidbody", &RagdollGetUpBehaviour::mainRigidbody).Required();
    type.Field("footL", &RagdollGetUpBehaviour::footL).Required();
    type.Field("footR", &RagdollGetUpBehaviour::footR).Required();
    InjectAll(type, &RagdollGetUpBehaviour::_config, &RagdollGetUpBehaviour::_physics);
}

void RagdollGetUpBehaviour::OnEnable() {
    _bones = BonesOf(Object(), mainRigidbody.Get());
    _agent = Object().FindInParents<NavAgent>();
    // This must be read while the figure stands, since AnimateGetUp puts it back as the standing
    // state.
    _standingFrozen = mainRigidbody->Frozen();
    InitAnimator();
}

void RagdollGetUpBehaviour::InitAnimator() {
    animator->SetEnabled(true);
    _backDirection = MeasurePose(getUpBack);
    _bellyDirection = MeasurePose(getUpBelly);
    // Rebinding comes last, so the poses struck for measuring do not carry over into play.
    animator->Rebind();
}

Vector3 RagdollGetUpBehaviour::MeasurePose(ParameterId trigger) {
    animator->SetTrigger(trigger);
    // The pose has to be applied at once, or the direction would be measured on the previous one.
    // It is kept in local space so that it holds whichever way the enemy faces later.
    animator->ShowNow();
    return GetTransform().DirectionToLocal(LyingDirection());
}

void RagdollGetUpBehaviour::GetUp() {
    mainRigidbody->SetKinematic(true);
    if (_agent) _agent->SetEnabled(false);
    // Hips whose forward points up, or exactly level, count as lying on the back.
    _isBack = ragdollRigidbody->GetTransform().Forward().y >= 0;
    StopRoutines();
    Start(AnimateGetUp());
}

Routine RagdollGetUpBehaviour::AnimateGetUp() {
    co_await Seconds(_config->sumo.lyingTime);
    RelocateParentToRagdollPosition();
    RotateParentToRagdollRotation();
    // The bones are handed back only after both moves, because the rotation is measured from where
    // they lie. The animator must be on again before it gets its trigger.
    SwitchRagdoll(false);
    animator->SetTrigger(_isBack ? getUpBack : getUpBelly);

    co_await Seconds(_config->sumo.getUpTime);
    // The frozen axes return before the body stops being kinematic, so it cannot tip over in
    // between.
    mainRigidbody->SetFrozen(_standingFrozen);
    mainRigidbody->SetKinematic(false);
    if (_agent) _agent->SetEnabled(true);
}

// Loose bones stay where they are when the body above them is put elsewhere.
void RagdollGetUpBehaviour::RelocateParentToRagdollPosition() {
    // With hips 1.2 above the ground the body is put on the ground; with nothing within 2 metres
    // below, it goes to the hips themselves.
    mainRigidbody->SetPosition(GroundUnder(*ragdollRigidbody, proppedHeight).value_or(ragdollRigidbody->Position()));
}

void RagdollGetUpBehaviour::RotateParentToRagdollRotation() {
    // The turn leads from the animation's first pose to the way the figure really lies. If the
    // pose points along z and the figure lies along x, that is a quarter turn, and the animation
    // starts without a jump in direction.
    const float turn = SignedAngle(_isBack ? _backDirection : _bellyDirection, LyingDirection(), Axis::up);
    mainRigidbody->SetRotation(AngleAxis(turn, Axis::up));
}

Vector3 RagdollGetUpBehaviour::LyingDirection() const {
    const Vector3 feet = (footL->GetTransform().Position() + footR->GetTransform().Position()) / 2.0f;
    return Flattened(ragdollRigidbody->GetTransform().Position() - feet);
}

std::optional<Vector3> RagdollGetUpBehaviour::GroundUnder(const Rigidbody& bone, float reach) const {
    const auto hit = _physics->CastRay({bone.Position(), -Axis::up}, reach, _config->sumo.getUpLayers);
    return hit ? std::optional(hit->point) : std::nullopt;
}

void RagdollGetUpBehaviour::ApplyCustomForce(Vector3 force, ForceMode mode) {
    for (const Ref<Rigidbody>& bone : _bones) bone->AddForce(force, mode);
    // The force acts on the bones alone, so the main body is brought along to the hips.
    mainRigidbody->SetPosition(ragdollRigidbody->Position());
}

void RagdollGetUpBehaviour::SwitchRagdoll(bool loose) {
    for (const Ref<Rigidbody>& bone : _bones) {
        SetLoose(*bone, loose);
        bone->SetUseGravity(loose);
    }
    animator->SetEnabled(!loose);
}

void GetUpAfterGrabBehaviour::Describe(Description<GetUpAfterGrabBehaviour>& type) {
    type.Field("ragdollGetUp", &GetUpAfterGrabBehaviour::ragdollGetUp).Required();
    type.Field("groundCheckBody", &GetUpAfterGrabBehaviour::groundCheckBody).Required();
    type.Field("enemyTrigger", &GetUpAfterGrabBehaviour::enemyTrigger).Required();
    type.Field("fatalFall", &GetUpAfterGrabBehaviour::fatalFall).Above(0);
    type.Field("longestStun", &GetUpAfterGrabBehaviour::longestStun).Above(0);
    type.Method("Click", &GetUpAfterGrabBehaviour::Click);
    type.Inject(&GetUpAfterGrabBehaviour::_config);
}

void GetUpAfterGrabBehaviour::OnLinked(GameEntity& entity) {
    entity.AddGrabbedListener(this);
    entity.AddDeadListener(this);
}

void GetUpAfterGrabBehaviour::OnGrabbed(GameEntity&) {
    _wasGrabbed = true;
    _lastHeldTime = Time().Now();
    // The fall is measured from the height at the grab: with 2 here and a fatalFall of 5, anything
    // below -3 kills.
    _standingHeight = GetTransform().Position().y;
    enemyTrigger->SetActive(false);
}

void GetUpAfterGrabBehaviour::OnPhysicsStep() {
    if (!_wasGrabbed || !_entity || _entity->isDead()) return;
    if (_entity->isGrabbed()) {
        // Renewed while the enemy is held, so longestStun counts from the release and not from the
        // grab.
        _lastHeldTime = Time().Now();
        return;
    }
    // Tested before getting up, so a figure that comes to rest too far down dies instead of rising
    // there.
    if (groundCheckBody->Position().y < _standingHeight - fatalFall) return Kill(*_entity);
    if (_contexts->game.isNoGravity()) ragdollGetUp->ApplyCustomForce(standInGravity, ForceMode::Acceleration);
    // Released at 10 with a longestStun of 4, a figure that still rolls at 13 has to wait, but at
    // 14 it gets up regardless.
    if (!IsLyingStill() && Time().Now() < _lastHeldTime + longestStun) return;

    _wasGrabbed = false;
    ragdollGetUp->GetUp();
    Start(ActivateAfterStandUp());
}

bool GetUpAfterGrabBehaviour::IsLyingStill() const {
    // While a force is pending, the figure only seems to be at rest.
    return !_entity->hasForce() && LengthSquared(groundCheckBody->Velocity()) <= restingSpeedSqr &&
           ragdollGetUp->GroundUnder(*groundCheckBody, lyingHeight);
}

Routine GetUpAfterGrabBehaviour::ActivateAfterStandUp() {
    co_await Seconds(_config->sumo.lyingTime + _config->sumo.getUpTime);
    enemyTrigger->SetActive(true);
    // The entity can go away during a wait, so it is checked again after each one.
    if (!_entity) co_return;
    _entity->isGrabResistant(false);
    _entity->isStunned(false);

    // The agent is switched on only as the figure finishes rising. Asking at once could take an
    // enemy for stranded before its agent has found the mesh.
    co_await Seconds(footingTime);
    if (!_entity || !ragdollGetUp->IsStranded()) co_return;
    Kill(*_entity);
    Hurl(*_entity, Vector3(0));
}

void GetUpAfterGrabBehaviour::StayDown() {
    // Both routines have to stop: the one here would still clear the stun, and the other would
    // still raise the figure.
    StopRoutines();
    ragdollGetUp->StopRoutines();
}

}  // namespace Pevrane
