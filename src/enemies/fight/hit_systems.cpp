/*
 * Decides what a contact does to an enemy. The two filters of each system pick the enemy and the
 * thing that touched it, and Execute applies the outcome. A live projectile kills an enemy without
 * protection; a loose object lowers health, or kills by its speed where there is no health.
 * Enemies with hit resistance are left to a system of their own, which wears them down hit by hit.
 * All kills end in KnockDead, which passes on part of the killer's velocity.
 */
#include "enemies/fight/hit_systems.h"

#include "core/combat/enemy_config.h"
#include "core/combat/harm.h"
#include "core/combat/projectiles.h"
#include "core/combat/pushes.h"
#include "core/contacts/contact_systems.h"
#include "enemies/hostage/hostage_systems.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "player/player_config.h"

namespace Pevrane {
namespace {

/// The shares of a killer's velocity with which its victim flies off.
constexpr float bulletCarry = 0.75f;
// At a speed of 8, a thrown thing sends its victim off at 4 and a bullet at 6.
constexpr float obstacleCarry = 0.5f;

/// A ragdoll flies with its hips, while its main body stays behind.
Vector3 VelocityOf(const GameEntity& object) {
    if (object.hasRagdoll()) return object.ragdoll().hips->Velocity();
    // A thing without a body counts as standing still.
    return object.hasRigidBody() ? object.rigidBody().value->Velocity() : Vector3(0);
}

/// The victim flies on with a share of its killer's speed, tumbling after a bullet and in one piece after a thrown
/// thing.
void KnockDead(GameEntity& enemy, Vector3 velocity, bool tumbles) {
    Kill(enemy);
    // VelocityChange leaves mass out of account, so light and heavy victims fly off at the same
    // speed.
    PushRagdoll(enemy, velocity, {.mode = ForceMode::VelocityChange, .scattered = tumbles});
}

class EnemyBulletDetectionSystem final : public TriggerReactiveSystem {
public:
    explicit EnemyBulletDetectionSystem(Contexts& contexts) : TriggerReactiveSystem(contexts) {}

private:
    bool FilterDetectorEntity(GameEntity& entity) override { return entity.isEnemy(); }
    bool FilterTriggerEntity(GameEntity& entity) override { return IsLiveProjectile(entity); }

    void Execute(InputEntity&, GameEntity& enemy, GameEntity& bullet) override {
        // The bullet is left unmarked when the enemy is bulletproof, so this system does not use
        // it up.
        if (!IsGameplay(_contexts) || IsBulletproof(enemy)) return;
        KnockDead(enemy, VelocityOf(bullet) * bulletCarry, /*tumbles=*/true);
        bullet.isRicochet(true);
    }

    static bool IsBulletproof(const GameEntity& enemy) {
        // A turret is bulletproof on this count only while it is held; the other protections apply
        // to it as to any enemy.
        return enemy.isGrabbed() || enemy.hasArmoured() || enemy.hasHealth() || enemy.hasHitResistance() ||
               (enemy.isTurret() && enemy.isHold());
    }
};

/// Hands over the loose things, corpses among them, that reach an enemy on its feet.
class ObstacleHitSystem : public TriggerReactiveSystem {
public:
    explicit ObstacleHitSystem(Contexts& contexts) : TriggerReactiveSystem(contexts) {}
    static void Describe(Description<ObstacleHitSystem>& type) {
        InjectAll(type, &ObstacleHitSystem::_config, &ObstacleHitSystem::_playerConfig);
    }

protected:
    bool IsDeadly(const GameEntity& object) const {
        // Both sides are squares, which saves a root: a threshold of 25 stands for a speed of 5,
        // and exactly 5 does not kill.
        return LengthSquared(VelocityOf(object)) > _config->obstacleKillSpeedSqr;
    }
    static void KillWith(GameEntity& enemy, const GameEntity& object) {
        KnockDead(enemy, VelocityOf(object) * obstacleCarry, /*tumbles=*/false);
    }

    const EnemyConfig* _config = nullptr;
    const PlayerConfig* _playerConfig = nullptr;

private:
    virtual void Hit(GameEntity& enemy, GameEntity& object, const InputEntity& contact) = 0;

    bool FilterDetectorEntity(GameEntity& entity) final {
        return entity.isEnemy() && !entity.isDead() && !entity.isGrabbed();
    }
    bool FilterTriggerEntity(GameEntity& entity) final {
        // Live enemies do not count as loose things, and a destructible object does so only once
        // it is torn apart.
        return entity.isSwipeable() && !entity.isEnemy() && (!entity.isDestructible() || entity.isTornApart());
    }
    void Execute(InputEntity& contact, GameEntity& enemy, GameEntity& object) final {
        if (IsGameplay(_contexts)) Hit(enemy, object, contact);
    }
};

class EnemyObstacleTriggerSystem final : public ObstacleHitSystem {
public:
    using ObstacleHitSystem::ObstacleHitSystem;

private:
    void Hit(GameEntity& enemy, GameEntity& object, const InputEntity& contact) override {
        // Bullets are dealt with by EnemyBulletDetectionSystem, or by the resistance system below.
        if (IsProjectile(object)) return;
        // Without auto movement the touch alone rouses the enemy, even a protected one or one
        // touched slowly. With it, an enemy that is not yet aggro comes to no harm here.
        if (!_playerConfig->IsAutoMovement()) enemy.isAggro(true);
        if (!enemy.isAggro() || IsProtected(enemy)) return;

        // Speed plays no part for an enemy with health; it decides only for those without.
        if (enemy.hasHealth()) {
            Damage(enemy, DamageOf(enemy, contact), HealthFloor::None);
        } else if (IsDeadly(object)) {
            KillWith(enemy, object);
        }
    }

    static bool IsProtected(const GameEntity& enemy) {
        // Immunity makes a boss ignore the further contacts of a throw once ImmuneBossSystem has
        // answered the first loss of health.
        return enemy.hasHostageTaken() || enemy.hasArmoured() || enemy.hasHitResistance() || enemy.isImmune();
    }

    float DamageOf(const GameEntity& enemy, const InputEntity& contact) const {
        if (!enemy.hasBoss() || !contact.hasHitCollider()) return 1;
        const Vector3 size = contact.hitCollider().value->WorldBounds().Size();
        // The damage curve is read at the volume of the collider's world bounds: a box of 2 by 1
        // by 3 is looked up at 6.
        return _config->bosses.throwObstacleDamage.Evaluate(size.x * size.y * size.z);
    }
};

class EnemyObstacleResistanceSystem final : public ObstacleHitSystem {
public:
    using ObstacleHitSystem::ObstacleHitSystem;

private:
    void Hit(GameEntity& enemy, GameEntity& object, const InputEntity&) override {
        if (!enemy.hasHitResistance()) return;
        enemy.isAggro(true);
        // The order of these tests matters, because CountsAsNewHit also records the ragdoll.
        // Armour comes first, so a touch on an armoured enemy does not use up that ragdoll's one
        // chance; speed comes last, so a slow touch on an unarmoured one does.
        if (enemy.hasArmoured() || !CountsAsNewHit(enemy, object) || !IsDeadly(object)) return;

        WearDown(enemy, 1);
        // The component's absence is the sign that the last hit has been taken.
        if (!enemy.hasHitResistance()) KillWith(enemy, object);
        if (object.isBullet()) SpendBullet(enemy, object);
    }

    /// A ragdoll touches with one bone after another, so only its first touch ever counts.
    static bool CountsAsNewHit(GameEntity& enemy, const GameEntity& object) {
        if (!object.hasRagdoll()) return true;
        std::vector<int> ignored;
        // The list is copied, extended and put back whole through Replace. It holds creation
        // indices, so it keeps no reference to the ragdolls.
        if (enemy.hasHitResistanceIgnored()) ignored = enemy.hitResistanceIgnored().value;
        if (std::ranges::count(ignored, object.creationIndex()) > 0) return false;
        ignored.push_back(object.creationIndex());
        enemy.ReplaceHitResistanceIgnored(ignored);
        return true;
    }

    /// A bullet that was sent back leaves a turret open to the next one.
    static void SpendBullet(GameEntity& enemy, GameEntity& bullet) {
        bullet.isRicochet(true);
        // WearDown may have removed the resistance already, so it is checked again. Once it is
        // gone, IsBulletproof no longer counts it, and the next live projectile can kill the
        // turret outright.
        if (enemy.isTurret() && !enemy.isHold() && bullet.isFriendly() && enemy.hasHitResistance()) {
            enemy.RemoveHitResistance();
        }
    }
};

}  // namespace

EnemyHitSystems::EnemyHitSystems(Contexts& contexts) {
    AddAll<EnemyBulletDetectionSystem, EnemyObstacleTriggerSystem>(contexts);
}

// Kept apart from EnemyHitSystems so that EnemySystems can place it separately, after the wake and
// pursuit systems.
EnemyTypesSystem::EnemyTypesSystem(Contexts& contexts) {
    AddAll<EnemyObstacleResistanceSystem, AbductorSystems>(contexts);
}

}  // namespace Pevrane
