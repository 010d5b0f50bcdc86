/*
 * Turns a gun entity's Shoot signal into flying projectiles. The signal starts ShootAfterDelay,
 * which waits, checks the owner again and calls the subclass's Shoot; that ends in Launch, which
 * takes a projectile from the pool, and a frame later Sign marks it with the gun's enemy id.
 * Turrets differ by overriding Config, CanShoot and Sign as well as Shoot.
 */
#include "weapons/gun_behaviours.h"

#include "common/pools/object_pool_service.h"
#include "core/combat/owner.h"
#include "core/combat/projectiles.h"
#include "core/combat/pushes.h"
#include "core/state/game_state.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/trail_renderer.h"
#include "weapons/gun_config.h"

namespace Pevrane {
namespace {

// Added to the position of the player's body: a body at (2, 0, 5) is aimed at as (2, 1, 5).
constexpr Vector3 playerAimOffset{0, 1, 0};

}  // namespace

void GunView::Describe(Description<GunView>& type) {
    type.Field("shootParticles", &GunView::shootParticles);
    InjectAll(type, &GunView::_pool, &GunView::_random, &GunView::_defaultConfig);
}

void GunView::OnLinked(GameEntity& entity) {
    entity.AddShootListener(this);
    if (shootParticles) shootParticles->Stop();
}

void GunView::OnStart() {
    // A component whose value is null counts as no owner too.
    if (_entity && _entity->hasEnemyId() && _entity->enemyId().value) return;
    throw ContentError(Object().Origin(), "the gun {} has no owner: name its enemy in an AddEnemyIdComponent",
                       Object().Path());
}

const GunConfig& GunView::Config() const {
    return ConfigOfGun(*_entity, *_defaultConfig);
}

Routine GunView::ShootAfterDelay() {
    // The delay is read before the wait and the rest checked after it, because in between the
    // entity can go, and the owner can die or be grabbed.
    co_await Seconds(Config().shootDelay);

    // Nothing would collect a bullet that left after the end of play.
    if (!_entity || !IsGameplay(*_contexts)) co_return;
    const GameEntity& owner = OwnerOf(*_entity);
    if (!owner.isEnemy() || owner.isDead() || !CanShoot(owner)) co_return;

    if (shootParticles) shootParticles->Play();
    Shoot();
}

void GunView::ShootAtPlayer(const Transform& barrel) {
    const GunConfig& config = Config();
    const Vector3 target = _contexts->game.playerEntity()->rigidBody().value->Position() + playerAimOffset;
    // Half the spread goes to either side: an `aimSpread` of 10 draws an angle from -5 to 5. The
    // noise joins the offset to the target before normalising, so the direction stays of unit
    // length.
    const Vector3 noise = Flattened(AddNoiseOnAngle(*_random, -config.aimSpread / 2, config.aimSpread / 2));
    const Vector3 direction = Normalized(target - barrel.Position() + noise);
    Launch(*config.bulletTemplate, barrel.Position(), direction, config.bulletSpeed);
}

// `direction` must have unit length, or the projectile would not leave at `speed`.
void GunView::Launch(Template& original, Vector3 position, Vector3 direction, float speed) {
    SceneObject& projectile = _pool->Create(original, position, LookRotation(direction));
    auto& body = projectile.Get<Rigidbody>();
    body.SetVelocity(direction * speed);
    body.SetAngularVelocity(Vector3(1));
    // A pooled projectile has just jumped here from where it was last used, and its trail would
    // otherwise be drawn across that gap.
    if (auto* trail = projectile.FindInChildren<TrailRenderer>()) trail->Clear();
    Start(InitBulletEntity(projectile.Find<SceneObjectEntity>()));
}

Routine GunView::InitBulletEntity(Ref<SceneObjectEntity> link) {
    // The entity behind the link is looked up only after this frame; by then the projectile or the
    // gun may have lost its entity, and nothing is signed.
    co_await NextFrame();
    const Ref<GameEntity> projectile = EntityBehind(link);
    if (projectile && _entity && _entity->hasEnemyId()) Sign(*projectile);
}

void GunView::Sign(GameEntity& projectile) const {
    if (!IsProjectile(projectile)) return;
    projectile.ReplaceEnemyId(_entity->enemyId().value);
    projectile.ReplaceShotTimestamp(Time().Now());
}

void GunBehaviour::Describe(Description<GunBehaviour>& type) {
    type.Base<GunView>();
    type.Field("gunPoint", &GunBehaviour::gunPoint).Required();
}

void BarreledGunBehaviour::Describe(Description<BarreledGunBehaviour>& type) {
    type.Base<GunView>();
    type.Field("gunPoints", &BarreledGunBehaviour::gunPoints).Required();
}

void BarreledGunBehaviour::Shoot() {
    for (const auto& gunPoint : gunPoints) ShootAtPlayer(*gunPoint);
}

void TurretBehaviour::Describe(Description<TurretBehaviour>& type) {
    type.Base<GunView>();
    type.Field("gunPoint", &TurretBehaviour::gunPoint).Required();
}

// Takes the turret's own configuration even if the gun also has a custom one, so delay, speed,
// spread and template come from there.
const GunConfig& TurretBehaviour::Config() const {
    return *_entity->turretGun().config;
}

void TurretBehaviour::Shoot() {
    if (!OwnerOf(*_entity).isHold()) return ShootAtPlayer(*gunPoint);

    const TurretConfig& config = *_entity->turretGun().config;
    // No noise is added here: a held turret shoots exactly where its barrel points.
    Launch(*config.grabBulletTemplate, gunPoint->Position(), gunPoint->Forward(), config.grabBulletSpeed);
}

// Leaves out the projectile test and the shot timestamp, so whatever the turret launches gets the
// enemy id alone.
void TurretBehaviour::Sign(GameEntity& projectile) const {
    projectile.ReplaceEnemyId(_entity->enemyId().value);
}

}  // namespace Pevrane
