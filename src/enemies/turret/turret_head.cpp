/*
 * Steers the turret's head in physics steps, in one of two ways chosen by the entity's hold flag.
 * Until the joint breaks, the head is only righted; the break sets the flag, stops the head and
 * makes it kinematic, and from then on direction input aims it through the camera, bent toward a
 * target by a sphere cast. Both ways end in TurnToward, which eases the body's rotation. Init must
 * have run first, since it supplies the config, joint and body.
 */
#include "enemies/turret/turret_head.h"

#include "core/combat/enemy_config.h"
#include "core/input/camera_service.h"
#include "core/loop/frame_timer.h"
#include "core/loop/inject_all.h"
#include "engine/physics/collider.h"
#include "engine/physics/joint.h"

namespace Pevrane {

void TurretHeadBehaviour::Describe(Description<TurretHeadBehaviour>& type) {
    using Self = TurretHeadBehaviour;
    type.Field("brokenOff", &Self::brokenOff);
    InjectAll(type, &Self::Init, &Self::_camera, &Self::_timer, &Self::_physics);
    type.Check([](const Self& head) {
        if (!head.Object().Find<Joint>() || !head.Object().Find<Rigidbody>()) {
            throw Error("expected a Rigidbody and a joint to the base beside it");
        }
    });
}

void TurretHeadBehaviour::Init(const EnemyConfig& config) {
    _config = &config.turrets;
    _joint = Object().Find<Joint>();
    _rigidbody = Object().Find<Rigidbody>();
    _joint->SetBreakForce(_config->breakForce);
    _joint->SetBreakTorque(_config->breakTorque);
}

void TurretHeadBehaviour::OnStart() {
    // Checked at the start and not at the break, so that a level without a hold position fails at
    // once.
    if (!_entity || _contexts->input.hasHoldPosition()) return;
    const SceneObject& turret = *_entity->sceneObject().instance;
    throw ContentError(
        turret.Origin(),
        "the turret {} has nowhere to be held: the level needs an object with an AddHoldPositionComponent",
        turret.Path());
}

void TurretHeadBehaviour::OnJointBroken(float) {
    if (!_entity || _entity->isDead()) return;
    _entity->isHold(true);
    _rigidbody->SetVelocity(Vector3(0));
    // From here on forces no longer move the head; it turns through MoveRotation alone.
    _rigidbody->SetKinematic(true);
    _contexts->game.isHoldForce(true);
    brokenOff.Raise();
}

void TurretHeadBehaviour::OnPhysicsStep() {
    if (!_entity || _entity->isDead()) return;
    if (!_entity->isHold()) {
        AimAtPlayer();
    } else if (_contexts->input.hasDirectionInput()) {
        AimAtEnemies();
    }
}

void TurretHeadBehaviour::AimAtPlayer() {
    const Vector3 up = _entity->transform().instance->Up();
    // Looking along its present forward with the turret's up leaves the head's z axis where it is
    // and corrects the roll about it.
    TurnToward(LookRotation(_rigidbody->Rotation() * Axis::forward, up));
}

void TurretHeadBehaviour::AimAtEnemies() {
    const Vector2 bent = _contexts->input.displacementInput().value * _config->aimStrength;
    // The finger shifts the aim sideways from a forward of 1: with an aimStrength of 2, a
    // displacement of (0.5, 0) gives (1, 0, 1), 45 degrees to the right of the camera's view.
    const Vector3 aim = _camera->TransformDirection({bent.x, bent.y, 1});
    const float share = Clamp01(_timer->FixedStep() * _config->aimAssistStrength);
    const Vector3 assisted = aim + (AimAssist(aim) - aim) * share;
    // The quarter turn about y brings the barrel, which lies along -x, onto the forward of the
    // look rotation.
    TurnToward(LookRotation(assisted) * Euler({0, 90, 0}));
}

Vector3 TurretHeadBehaviour::AimAssist(Vector3 direction) {
    const Vector3 head = _rigidbody->Position();
    const Transform* target = nullptr;
    float nearest = std::numeric_limits<float>::infinity();
    for (const CastHit& hit :
         _hits.Kept(_physics->CastSphereAll({head, Normalized(direction)}, _config->aimAssistRadius,
                                            _config->aimAssistRange, _hits, _config->aimAssistEnemyLayers))) {
        const Transform& candidate = hit.collider->GetTransform();
        const float sqrDistance = LengthSquared(candidate.Position() - head);
        if (sqrDistance < nearest) {
            nearest = sqrDistance;
            target = &candidate;
        }
    }
    // With nobody in its sights the head takes itself for the target, which draws it upward.
    if (!target) return Normalized(GetTransform().Up() * _config->aimAssistHeightOffset);
    return Normalized(target->Position() - head + target->Up() * _config->aimAssistHeightOffset);
}

void TurretHeadBehaviour::TurnToward(Quaternion rotation) {
    // Covers a share of the remaining turn, so the head slows as it nears its aim: a step of 0.02
    // s at an aimSpeed of 10 covers a fifth.
    _rigidbody->MoveRotation(Lerp(_rigidbody->Rotation(), rotation, _timer->FixedStep() * _config->aimSpeed));
}

}  // namespace Pevrane
