/*
 * Runs doors that are moved by physics or by animations, in three independent behaviours. A leaf
 * touched by the player opens the occlusion portal above it and sounds, with the time of the last
 * sound shared through the runtime. A manager collects its doors' forces at creation and enables
 * them when the player enters. An enemy door holds its bodies kinematic from creation until the
 * entity it waits for is reached.
 */
#include "level_objects/doors/swinging_doors.h"

#include "core/loop/inject_all.h"
#include "engine/physics/constant_force.h"
#include "engine/physics/contact.h"
#include "engine/render/occlusion_portal.h"
#include "engine/tween/tween_animation.h"
#include "feedback/sound/sound_service.h"
#include "level_objects/player_colliders.h"

namespace Pevrane {
namespace {

/// Shared by all leaves, so that a double door sounds once.
struct LastDoorSound {
    float time = 0;  ///< scaled seconds
};

}  // namespace

void DoorPortal::Describe(Description<DoorPortal>& type) {
    InjectAll(type, &DoorPortal::_sounds, &DoorPortal::_soundConfig);
    type.Check([](const DoorPortal& leaf) {
        if (!leaf.Object().FindInParents<OcclusionPortal>())
            throw Error("a DoorPortal needs an OcclusionPortal above it");
    });
}

void DoorPortal::OnCreate() {
    _portal = Object().FindInParents<OcclusionPortal>();
}

void DoorPortal::OnContactBegin(const Contact& contact) {
    if (contact.other.Object().Tag() != "Player") return;
    // Comes ahead of the delay test, so that a leaf touched too soon to sound still opens its
    // portal.
    _portal->open = true;

    auto& last = GetRuntime().Get<LastDoorSound>();
    // With a doorDelay of 0.5 and the last sound at 10, a leaf touched at 10.3 stays silent and
    // one touched at 10.6 sounds.
    if (Time().Now() <= last.time + _soundConfig->doorDelay) return;
    _sounds->PlayClip(_soundConfig->doorOpen);
    last.time = Time().Now();
}

void CPDoorManager::Describe(Description<CPDoorManager>& type) {
    type.Field("doors", &CPDoorManager::doors);
    type.Field("playerBlockCollider", &CPDoorManager::playerBlockCollider).Required();
}

void CPDoorManager::OnCreate() {
    for (const Ref<Transform>& door : doors) _forces.emplace_back(&door->Object().Get<ConstantForce>());
}

void CPDoorManager::OnTriggerBegin(Collider& other) {
    if (!BelongsToPlayer(other)) return;
    playerBlockCollider->SetActive(true);
    for (const Ref<ConstantForce>& force : _forces) force->SetEnabled(true);
}

void EnemyDoorBehaviour::Describe(Description<EnemyDoorBehaviour>& type) {
    type.Field("CP", &EnemyDoorBehaviour::CP).Required();
    type.Field("invisibleWalls", &EnemyDoorBehaviour::invisibleWalls).Required();
    type.Field("opening", &EnemyDoorBehaviour::opening);
    type.Inject(&EnemyDoorBehaviour::_contexts);
}

void EnemyDoorBehaviour::OnCreate() {
    for (auto* animation : Object().FindAllInChildren<TweenAnimation>()) _animations.emplace_back(animation);
    for (auto* body : Object().FindAllInChildren<Rigidbody>()) _bodies.emplace_back(body);
    // Must follow the loops above: with _bodies still empty, nothing would be made kinematic.
    SetLoose(false);
}

void EnemyDoorBehaviour::OnStart() {
    _listener.Renew(_contexts->game).AddAnyReachedListener(this);
}

void EnemyDoorBehaviour::OnAnyReached(GameEntity& entity) {
    // The listener hears of whichever entity is reached, so the others are sorted out here by
    // identity.
    if (!CP || CP->Entity().Get() != &entity) return;
    SetLoose(true);
    for (const Ref<TweenAnimation>& animation : _animations) animation->Play();
    opening.Raise();
}

void EnemyDoorBehaviour::SetLoose(bool loose) {
    invisibleWalls->SetActive(loose);
    for (const Ref<Rigidbody>& body : _bodies) body->SetKinematic(!loose);
}

}  // namespace Pevrane
