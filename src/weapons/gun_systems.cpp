/*
 * Runs guns and their projectiles from the first arming to the return to the pool. A shooter's
 * turning aggressive puts a ShootInterval on its guns; the shoot systems compare it with the
 * scaled time, raise the Shoot flag and draw the next interval. Projectiles in flight are turned
 * along their velocity, marked as Ricochet when spent, and pooled after their timeout or on a
 * change of game state. The systems work together through components on the entities, not by
 * calling each other.
 */
#include "weapons/gun_systems.h"

#include "common/pools/object_pool_service.h"
#include "core/combat/explosion_system.h"
#include "core/combat/owner.h"
#include "core/contacts/contact_systems.h"
#include "core/loop/systems.h"
#include "engine/math/random.h"
#include "engine/physics/rigidbody.h"
#include "weapons/gun_config.h"

namespace Pevrane {
namespace {

// Fills the pool for the two shared configurations. Templates named only by custom or turret guns
// are not prewarmed here.
class PrewarmBulletsSystem final : public System {
public:
    static void Describe(Description<PrewarmBulletsSystem>& type) {
        InjectAll(type, &PrewarmBulletsSystem::_pool, &PrewarmBulletsSystem::_config, &PrewarmBulletsSystem::_bazooka);
    }

    void Initialize() override {
        _pool->Prewarm(*_config->bulletTemplate, _config->bulletPrewarmCount);
        _pool->Prewarm(*_bazooka->bulletTemplate, _bazooka->bulletPrewarmCount);
    }

private:
    Common::IObjectPoolService* _pool = nullptr;
    const GunConfig* _config = nullptr;
    const BazookaConfig* _bazooka = nullptr;
};

/// Arms the guns of a shooter that turns aggressive.
class InitializeShootingSystem final : public GameReaction {
public:
    static void Describe(Description<InitializeShootingSystem>& type) {
        InjectAll(type, &InitializeShootingSystem::_timer, &InitializeShootingSystem::_config);
    }

    explicit InitializeShootingSystem(Contexts& contexts) : Reaction(contexts, GameMatcher::Aggro) {}

private:
    bool Filter(GameEntity& entity) override { return entity.isEnemy() && entity.isAggro() && entity.isShooter(); }

    void React(GameEntity& shooter) override {
        for (GameEntity& gun : _guns) {
            if (&OwnerOf(gun) != &shooter) continue;
            // Replaces any interval left from before. At time 10 with an `initialShootDelay` of
            // 1.5, the gun comes due just after 11.5.
            gun.ReplaceShootInterval(_timer->ScaledTime(), ConfigOfGun(gun, *_config).initialShootDelay);
        }
    }

    // A turret's gun is in this group only if it carries the Gun flag too. Without that it gets no
    // interval here, and IsDue stays false.
    const GameGroup _guns = _contexts.game.GetGroup(GameMatcher::Gun);
    const FrameTimer* _timer = nullptr;
    const GunConfig* _config = nullptr;
};

/// Offers each gun whose time has come, and whose owner is after the player, the chance to fire.
class ShootSystem : public GameplaySystem {
public:
    static void Describe(Description<ShootSystem>& type) {
        InjectAll(type, &ShootSystem::_timer, &ShootSystem::_random);
    }

protected:
    ShootSystem(Contexts& contexts, GameGroup guns) : GameplaySystem(contexts), _guns(guns) {}

    // An override that returns without calling Fire leaves the interval as it is, so the gun stays
    // due and is offered again on the next step.
    virtual void OnDue(GameEntity& gun, const GameEntity& owner) = 0;

    // The next interval counts from now, not from the moment the gun came due, so lost time is not
    // made up by quicker shots. With limits of 1 and 3 at time 20, the gun is due again somewhere
    // between 21 and 23.
    void Fire(GameEntity& gun, Vector2 intervalMinMax) {
        gun.isShoot(true);
        gun.ReplaceShootInterval(_timer->ScaledTime(), _random->Range(intervalMinMax.x, intervalMinMax.y));
    }

private:
    void Step() final {
        // Holds all guns while a revive is asked for. Their intervals are left alone, so one that
        // is already due can fire on the first step afterwards.
        if (_contexts.meta.isReviveRequest()) return;
        for (GameEntity& gun : _guns) {
            const GameEntity& owner = OwnerOf(gun);
            if (owner.isAggro() && owner.isEnemy() && owner.isPlayerInRange() && IsDue(gun)) OnDue(gun, owner);
        }
    }

    // A gun that was never armed is never due. The comparison is strict, so an interval of (0, 0)
    // is due as soon as the scaled time is above zero.
    bool IsDue(const GameEntity& gun) const {
        return gun.hasShootInterval() &&
               _timer->ScaledTime() > gun.shootInterval().timestamp + gun.shootInterval().delay;
    }

    const GameGroup _guns;
    const FrameTimer* _timer = nullptr;
    RandomSource* _random = nullptr;
};

class GunShootSystem final : public ShootSystem {
public:
    static void Describe(Description<GunShootSystem>& type) {
        type.Base<ShootSystem>();
        type.Inject(&GunShootSystem::_config);
    }

    explicit GunShootSystem(Contexts& contexts) : ShootSystem(contexts, contexts.game.GetGroup(GameMatcher::Gun)) {}

private:
    void OnDue(GameEntity& gun, const GameEntity& owner) override {
        // A turret's gun can be in the Gun group as well and is left to TurretShootSystem, or it
        // would be fired by both. An immune owner's gun stays due and fires once the immunity
        // ends.
        if (!gun.hasTurretGun() && !owner.isImmune()) Fire(gun, ConfigOfGun(gun, *_config).shootIntervalMinMax);
    }

    const GunConfig* _config = nullptr;
};

/// Spends a rocket at its first contact with anything but its shooter. Until the rocket knows its shooter, in the
/// frame after its launch, that is anything at all.
class RocketCollisionDetection final : public CollisionReactiveSystem {
public:
    explicit RocketCollisionDetection(Contexts& contexts) : CollisionReactiveSystem(contexts) {}

private:
    bool FilterDetectorEntity(GameEntity& entity) override {
        // A rocket that is already spent is passed over, so later contacts do not mark it again.
        return entity.hasRocket() && !entity.isRicochet() && !entity.isGrabbed();
    }
    // Everything counts as a hit at this point; the shooter is sorted out in Execute, where the
    // rocket is at hand to compare.
    bool FilterColliderEntity(GameEntity&) override { return true; }

    void Execute(InputEntity&, GameEntity& rocket, GameEntity& other) override {
        // A shooter that is gone is nobody, as a wall is.
        const Ref<GameEntity> shooter = rocket.hasEnemyId() ? EntityBehind(rocket.enemyId().value) : nullptr;
        if (shooter && shooter.Get() == &other) return;
        rocket.isRicochet(true);
    }
};

// Set off by the Ricochet flag that RocketCollisionDetection raises, so a rocket's contact leads
// to its blast without a direct call.
class RocketExplosionSystem final : public ExplosionSystem {
public:
    static void Describe(Description<RocketExplosionSystem>& type) {
        type.Base<ExplosionSystem>();
        type.Inject(&RocketExplosionSystem::_config);
    }

    explicit RocketExplosionSystem(Contexts& contexts)
        : ExplosionSystem(contexts, GameMatcher::Ricochet, "A rocket's explosion") {}

private:
    // Bullets are marked as Ricochet too, so the Rocket component decides what explodes.
    bool Filter(GameEntity& entity) override { return entity.isRicochet() && entity.hasRocket(); }

    void Execute(GameEntities rockets) override {
        // Rockets spent outside gameplay do not explode.
        if (!IsGameplay(_contexts)) return;
        const BlastStrength strength{.radius = _config->explosionRadius,
                                     .force = _config->explosionForce,
                                     .damage = _config->explosionDamage,
                                     .propMode = ForceMode::Impulse};
        for (GameEntity& rocket : rockets) FindAndPush(rocket, strength, true);
    }

    const BazookaConfig* _config = nullptr;
};

class BulletDirectionSystem final : public ContextsSystem {
public:
    using ContextsSystem::ContextsSystem;

    void Execute() override {
        for (GameEntity& bullet : _bullets) {
            // A spent bullet is left to tumble as physics turns it.
            if (bullet.isRicochet()) continue;
            Rigidbody& body = *bullet.rigidBody().value;
            // A velocity near zero gives no usable direction, so the bullet keeps its last
            // rotation.
            if (Length(body.Velocity()) >= shortestDirection) body.SetRotation(LookRotation(body.Velocity()));
        }
    }

private:
    const GameGroup _bullets = _contexts.game.GetGroup(GameMatcher::Bullet);
};

/// Keeps a rocket facing its flight and spinning about it, while its visible part drifts out from the line, so that it
/// flies in a spiral round its true path.
class RocketMovementSystem final : public ContextsSystem {
public:
    using ContextsSystem::ContextsSystem;
    static void Describe(Description<RocketMovementSystem>& type) {
        InjectAll(type, &RocketMovementSystem::_config, &RocketMovementSystem::_timer);
    }

    void Execute() override {
        // The share of the remaining gap closed in one step. With a speed of 5 and a step of 0.02
        // it is 1 - exp(-0.1), about 0.095, so for a radius of 1 the height goes 0, 0.095, 0.181
        // and on towards 1 without passing it. A speed of 0 gives 0 and no drift.
        const float drift = std::clamp(1 - std::exp(-_config->rocketSpiralSpeed * _timer->FixedStep()), 0.0f, 1.0f);
        for (GameEntity& rocket : _rockets) {
            Rigidbody& body = *rocket.rigidBody().value;
            if (Length(body.Velocity()) > shortestDirection) {
                // The rocket's own up axis serves as the hint, which keeps the roll it has gained.
                // A fixed up would undo the spin on every step.
                body.SetRotation(LookRotation(body.Velocity(), body.Rotation() * Axis::up));
            }
            // Set afresh on each step rather than added, so the spin stays steady and its axis
            // follows the nose.
            body.SetAngularVelocity(body.Rotation() * Axis::forward * _config->rocketTorque);

            // One without a visual of its own just flies straight.
            if (!rocket.rocket().view) continue;
            Transform& view = *rocket.rocket().view;
            // The height is read back from the transform, which is where the progress of the drift
            // is kept between steps.
            const float height = view.LocalPosition().y;
            // Only the local y is offset; the body's spin about its forward axis carries that
            // offset round and makes the spiral.
            view.SetLocalPosition({0, height + (_config->rocketSpiralRadius - height) * drift, 0});
        }
    }

private:
    const GameGroup _rockets = _contexts.game.GetGroup(GameMatcher::AllOf(GameMatcher::Rocket, GameMatcher::RigidBody));
    const BazookaConfig* _config = nullptr;
    const FrameTimer* _timer = nullptr;
};

class DestroyBulletAfterTimeoutSystem final : public ContextsSystem {
public:
    using ContextsSystem::ContextsSystem;
    static void Describe(Description<DestroyBulletAfterTimeoutSystem>& type) {
        InjectAll(type, &DestroyBulletAfterTimeoutSystem::_pool, &DestroyBulletAfterTimeoutSystem::_timer);
    }

    void Execute() override {
        for (GameEntity& projectile : _spent) {
            // The timeout is the moment of expiry, so it is compared with the clock directly.
            if (projectile.timeout().value < _timer->ScaledTime()) _pool->Destroy(*projectile.sceneObject().instance);
        }
    }

private:
    // Projectiles without a Timeout are outside this group, so those still in flight are not
    // collected here.
    const GameGroup _spent = _contexts.game.GetGroup(
        GameMatcher::AllOf(GameMatcher::Timeout).AnyOf(GameMatcher::Bullet, GameMatcher::Rocket));
    Common::IObjectPoolService* _pool = nullptr;
    const FrameTimer* _timer = nullptr;
};

// Clears the field at every change of game state, whichever state it is: projectiles in flight go
// back to the pool along with spent ones.
class PoolBulletsOnGameStateSystem final : public MetaReaction {
public:
    static void Describe(Description<PoolBulletsOnGameStateSystem>& type) {
        type.Inject(&PoolBulletsOnGameStateSystem::_pool);
    }

    explicit PoolBulletsOnGameStateSystem(Contexts& contexts) : Reaction(contexts, MetaMatcher::GameState) {}

private:
    void React(MetaEntity&) override {
        for (GameEntity& projectile : _projectiles) _pool->Destroy(*projectile.sceneObject().instance);
    }

    const GameGroup _projectiles =
        _contexts.game.GetGroup(GameMatcher::AnyOf(GameMatcher::Bullet, GameMatcher::Rocket));
    Common::IObjectPoolService* _pool = nullptr;
};

class TurretShootSystem final : public ShootSystem {
public:
    explicit TurretShootSystem(Contexts& contexts)
        : ShootSystem(contexts, contexts.game.GetGroup(GameMatcher::TurretGun)) {}

private:
    void OnDue(GameEntity& gun, const GameEntity& owner) override {
        // A held turret is silent until it has arrived and has been given its magazine.
        const bool isUnready = owner.isHold() && !(owner.isHoldArrive() && gun.hasAmmo());
        // Ammo is added only once the turret is held, so a turret that never was has no count and
        // fires without limit. With a count present, 0 silences it.
        if (owner.isGrabbed() || isUnready || (gun.hasAmmo() && gun.ammo().value <= 0)) return;

        // Counted down before the shot: a magazine of 3 goes to 2, 1 and 0 over three shots, and
        // the next offer is turned away above.
        if (gun.hasAmmo()) gun.ReplaceAmmo(gun.ammo().value - 1);
        const TurretConfig& config = *gun.turretGun().config;
        Fire(gun, owner.isHoldArrive() ? config.grabIntervalMinMax : config.shootIntervalMinMax);
    }
};

/// Gives a turret its one magazine as it arrives in the player's hold.
class TurretAmmoSystem final : public GameReaction {
public:
    explicit TurretAmmoSystem(Contexts& contexts) : Reaction(contexts, GameMatcher::HoldArrive) {}

private:
    bool Filter(GameEntity& entity) override { return entity.isHoldArrive() && entity.isTurret(); }

    // Finds the guns through their owners' hold, not through the entity that arrived. A gun that
    // still has its Ammo component, even at 0, is not refilled.
    void React(GameEntity&) override {
        for (GameEntity& gun : _guns) {
            if (!OwnerOf(gun).isHold() || gun.hasAmmo()) continue;
            gun.AddAmmo(gun.turretGun().config->grabAmmoCount);
            // Drops what was left of the old interval, so the first held shot need not wait for
            // it.
            gun.ReplaceShootInterval(0, 0);
        }
    }

    const GameGroup _guns = _contexts.game.GetGroup(GameMatcher::TurretGun);
};

}  // namespace

// The systems above are local to this unit, so each one has to be listed here to be added.
GunSystems::GunSystems(Contexts& contexts) {
    AddAll<PrewarmBulletsSystem, InitializeShootingSystem, RocketCollisionDetection, RocketExplosionSystem,
           GunShootSystem, BulletDirectionSystem, RocketMovementSystem, DestroyBulletAfterTimeoutSystem,
           PoolBulletsOnGameStateSystem, TurretShootSystem, TurretAmmoSystem>(contexts);
}

}  // namespace Pevrane
