/*
 * Turns what happens to a boss entity into animation, particles, materials and object switches.
 * Each view subscribes to its entity in OnLinked, and health, aggro, shot and death notifications
 * drive it from then on; none of them changes the entity's own state. The helicopter and the tank
 * look up the part they depend on while linking and refuse content that lacks it. The mech gathers
 * its renderers at creation, so that its death only has to repaint them.
 */
#include "enemies/boss/boss_views.h"

#include "core/combat/owner.h"
#include "core/state/game_state.h"
#include "enemies/armour/armour_behaviours.h"
#include "engine/tasks/waits.h"

namespace Pevrane {
namespace {

constexpr ParameterId ride{"Ride"};
constexpr ParameterId shoot{"Shoot"};

constexpr float wreckDelay = 0.5f;  ///< seconds from the blast to the wreck

}  // namespace

void BossHelicopterAnimationBehaviour::Describe(Description<BossHelicopterAnimationBehaviour>& type) {
    using Self = BossHelicopterAnimationBehaviour;
    type.Field("hitAnimation", &Self::hitAnimation).Required();
    type.Field("deadParticle", &Self::deadParticle).Required();
    type.Field("ragdoll", &Self::ragdoll).Required();
}

void BossHelicopterAnimationBehaviour::OnLinked(GameEntity& entity) {
    entity.AddHealthListener(this);
    entity.AddDeadListener(this);
    entity.AddAggroListener(this);
    _joint = ragdoll->Object().Find<Joint>();
    // OnDead passes over a missing joint in silence, so a hull that could never drop is reported
    // here, at linking.
    if (!_joint) throw ContentError(Object().Origin(), "the hull {} hangs from no joint", ragdoll->Object().Path());
}

void BossHelicopterAnimationBehaviour::OnHealth(GameEntity&, float) {
    // Health that is set outside gameplay must not look like a hit.
    if (IsGameplay(*_contexts)) hitAnimation->Restart();
}

void BossHelicopterAnimationBehaviour::OnAggro(GameEntity&) {
    // Physics moves the hull from now on, while the joint still ties it to the flying body.
    ragdoll->SetKinematic(false);
}

void BossHelicopterAnimationBehaviour::OnDead(GameEntity&) {
    if (_joint) _joint->Destroy();
    deadParticle->Play();
}

void BossTankAnimationBehaviour::Describe(Description<BossTankAnimationBehaviour>& type) {
    using Self = BossTankAnimationBehaviour;
    type.Field("hitAnimation", &Self::hitAnimation).Required();
    type.Field("deadParticle", &Self::deadParticle).Required();
    type.Field("tireMaterial", &Self::tireMaterial).Required();
    type.Field("activeParent", &Self::activeParent).Required();
    type.Field("destroParent", &Self::destroParent).Required();
    type.Field("tireMaterialSpeed", &Self::tireMaterialSpeed);
}

void BossTankAnimationBehaviour::OnLinked(GameEntity& entity) {
    _animator = Object().FindInChildren<Animator>();
    if (!_animator) throw ContentError(Object().Origin(), "the tank {} has no Animator", Object().Path());
    entity.AddHealthListener(this);
    entity.AddDeadListener(this);
    entity.AddAggroListener(this);
    entity.AddAnyShootListener(this);
    // The wreck is hidden here, whatever state it was left in by the scene.
    destroParent->SetActive(false);
}

void BossTankAnimationBehaviour::OnFrame() {
    // Scaling by the frame time keeps the speed independent of the frame rate: at speed 1 and 0.02
    // seconds a frame, 50 frames scroll one whole texture length.
    if (_tiresRolling) tireMaterial->textureOffset += Vector2(0, 1) * Time().Delta() * tireMaterialSpeed;
}

void BossTankAnimationBehaviour::OnHealth(GameEntity&, float) {
    if (IsGameplay(*_contexts)) hitAnimation->Restart();
}

void BossTankAnimationBehaviour::OnAggro(GameEntity&) {
    _animator->SetBool(ride, true);
    _tiresRolling = true;
}

void BossTankAnimationBehaviour::OnAnyShoot(GameEntity& gun) {
    // Shots of other guns are announced here too, so the gun's owner is compared by identity with
    // this tank's entity.
    if (&OwnerOf(gun) == _entity.Get()) _animator->SetTrigger(shoot);
}

void BossTankAnimationBehaviour::OnDead(GameEntity&) {
    deadParticle->Play();
    _tiresRolling = false;
    Start(BecomeWreck());
}

Routine BossTankAnimationBehaviour::BecomeWreck() {
    // The tracks have stopped by now, but the intact tank stays in view for the first half second
    // of the blast.
    co_await Seconds(wreckDelay);
    destroParent->SetActive(true);
    activeParent->SetActive(false);
}

void MechRenderBehaviour::OnCreate() {
    // Inactive parts are included, so that one hidden at creation and shown later is repainted
    // too.
    for (Renderer* renderer : Object().FindAllInChildren<Renderer>(Inactive::Include)) {
        const bool isArmour = renderer->Object().FindInParents<AddArmourComponent>();
        // Parts that use any other material keep their look after death.
        if (!isArmour && renderer->SharedMaterial() == baseMaterial) _renderers.emplace_back(renderer);
    }
}

void MechRenderBehaviour::OnDead(GameEntity&) {
    for (const Ref<Renderer>& renderer : _renderers) renderer->SetAllMaterials(deadMaterial);
    detectionCollider->SetActive(false);
    died.Raise();
}

}  // namespace Pevrane
