/*
 * Smooths the drawing of physics bodies and passes their motion on to entities.
 * InterpolateRigidBody moves its two stored poses along at each physics step and blends them in
 * each frame, so what it draws trails the body by up to one step. The two systems share no state
 * with it.
 */
#include "player/physics/body_followers.h"

#include "engine/physics/rigidbody.h"

namespace Pevrane {

void InterpolateRigidBody::Describe(Description<InterpolateRigidBody>& type) {
    type.Field("rigidBody", &InterpolateRigidBody::rigidBody).Required();
}

void InterpolateRigidBody::OnCreate() {
    _p1 = _p2 = GetTransform().Position();
    _r1 = _r2 = GetTransform().Rotation();
}

void InterpolateRigidBody::OnPhysicsStep() {
    if (!rigidBody) return;
    // The older slot takes the previous pose as the new one goes in: after steps at x = 0 and x =
    // 1, a fraction of 0.25 draws x = 0.25.
    _p1 = std::exchange(_p2, rigidBody->Position());
    _r1 = std::exchange(_r2, rigidBody->Rotation());
}

void InterpolateRigidBody::OnFrame() {
    const float t = Time().StepFraction();
    GetTransform().SetPose(Lerp(_p1, _p2, t), Lerp(_r1, _r2, t));
}

void SyncRigidbodySystem::Execute() {
    for (GameEntity& entity : _bodies) {
        const Rigidbody& body = *entity.rigidBody().value;
        entity.ReplacePosition(body.Position());
        entity.ReplaceRotation(body.Rotation());
        entity.ReplaceVelocity(body.Velocity());
    }
}

void PlayerRotationSystem::Step() {
    constexpr float turnPerStep = 0.4f;
    const Ref<GameEntity> player = _contexts.game.playerEntity();
    if (!player || player->isDead()) return;
    Rigidbody& body = *player->rigidBody().value;
    // A body almost at rest gives no direction to look along, so it keeps its rotation.
    if (Length(body.Velocity()) < shortestDirection) return;
    body.MoveRotation(Slerp(body.Rotation(), LookRotation(body.Velocity()), turnPerStep));
}

}  // namespace Pevrane
