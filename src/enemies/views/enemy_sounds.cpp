/*
 * Turns what happens to one enemy into sounds. Linking subscribes to the entity's events and puts
 * a knock behaviour on its loose child bodies, while its guns are subscribed to later, in OnStart.
 * Clips are picked at random from the config's lists and go through the injected sound service.
 * Shots and knocks play at a point in the scene, the other sounds without one.
 */
#include "enemies/views/enemy_sounds.h"

#include "common/utilities/scene_extensions.h"
#include "core/state/game_state.h"
#include "engine/physics/contact.h"
#include "engine/physics/joint.h"
#include "feedback/sound/sound_service.h"
#include "weapons/gun_behaviours.h"

namespace Pevrane {
namespace {

using Common::ZqEngineExtensions::GetRandom;

constexpr float knockInterval = 1;  ///< seconds

}  // namespace

void EnemySoundBehaviour::Describe(Description<EnemySoundBehaviour>& type) {
    type.Field("config", &EnemySoundBehaviour::config).Required();
    type.Inject(&EnemySoundBehaviour::_sounds);
}

void EnemySoundBehaviour::OnLinked(GameEntity& entity) {
    entity.AddDeadListener(this);
    entity.AddHealthListener(this);
    entity.AddHitResistanceListener(this);
    entity.AddArmourLayerRemovalRequestListener(this);
    entity.AddHitTimestampListener(this);
    SetCollisionSounds();
}

void EnemySoundBehaviour::SetCollisionSounds() {
    for (const Rigidbody* body : Object().FindAllInChildren<Rigidbody>()) {
        SceneObject& part = body->Object();
        // The body on the enemy's own object is passed over too, even when it has no joint.
        if (&part == &Object() || part.Find<Joint>()) continue;
        part.Add<EnemyHitSoundBehaviour>([this](EnemyHitSoundBehaviour& knocks) {
            knocks.config = config;
            knocks.soundService = _sounds;
        });
    }
}

void EnemySoundBehaviour::SetGunSounds() {
    for (const GunView* gun : Object().FindAllInChildren<GunView>()) {
        const Ref<GameEntity> entity = EntityOf(gun->Object());
        // A gun without an entity has nothing to listen to, and a BarreledGunBehaviour gets no
        // listener here.
        if (entity && !dynamic_cast<const BarreledGunBehaviour*>(gun)) entity->AddShootListener(this);
    }
}

void EnemySoundBehaviour::OnHitTimestamp(GameEntity&, float) {
    _sounds->PlayClip(GetRandom(config->punch));
}

// At the gun, which is far from its owner once the player holds a turret's head.
void EnemySoundBehaviour::OnShoot(GameEntity& gun) {
    _sounds->PlayClipAtPoint(GetRandom(config->shoot), gun.transform().instance->Position());
}

void EnemySoundBehaviour::PlayDamaged() {
    _sounds->PlayClip(GetRandom(config->damaged), 1, config->damagedPitch);
}

void EnemySoundBehaviour::PlayHurt() {
    if (IsGameplay(*_contexts)) PlayDamaged();
}

void EnemyHitSoundBehaviour::OnContactBegin(const Contact& contact) {
    // Speeds are compared squared, which spares a root: a setting of 9 lets through hits of speed
    // 3 and up.
    if (LengthSquared(contact.relativeVelocity) < config->minSqrVelocityHit) return;
    if (contact.other.Object().GetLayer() == Object().GetLayer()) return;
    // Rejected contacts leave the stamp alone, so a soft touch doesn't delay the next knock.
    if (Time().Now() - _lastSoundTime < knockInterval) return;
    _lastSoundTime = Time().Now();
    soundService->PlayClipAtPoint(GetRandom(config->obstacleHits), GetTransform().Position());
}

}  // namespace Pevrane
