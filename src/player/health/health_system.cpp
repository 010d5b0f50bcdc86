/*
 * Runs health from the start of a level to its result: it fills the player's health, applies
 * bullets, rockets and punches, heals over time, and turns zero health into a revive request or a
 * death. Hits go through Hurt, which lowers health and records the count and the source but kills
 * nobody; DeadOnHealthSystem decides that separately. The hit count then settles whether a won
 * level was perfect. The systems work together through components on the entities and flags in the
 * meta context.
 */
#include "player/health/health_system.h"

#include "core/combat/enemy_config.h"
#include "core/combat/harm.h"
#include "core/combat/owner.h"
#include "core/combat/projectiles.h"
#include "core/combat/pushes.h"
#include "core/contacts/contact_systems.h"
#include "core/state/game_state_reactions.h"
#include "engine/physics/rigidbody.h"
#include "force/swipe/force_swipe_config.h"
#include "player/health/revive_system.h"
#include "player/path/movement_request.h"
#include "player/player_config.h"

namespace Pevrane {
namespace {

constexpr float punchDamage = 1;
constexpr float bulletDamage = 1;
constexpr float rocketDamage = 2;
constexpr float firstHealingRate = 1;  ///< health per second, for a player who has not been hit yet
constexpr float rocketArmingTime = 2;  ///< seconds for which a rocket passes through a boss
// At 15 metres per second the source is placed 30 metres behind the projectile.
constexpr float flightTraceTime = 2;   ///< seconds back along its flight at which a projectile's source is taken to be

void Hurt(GameEntity& victim, float damage, float now, Vector3 source, GameEntity& enemy) {
    Damage(victim, damage, HealthFloor::Zero);
    // An entity hit for the first time has no count yet, so it starts at 1.
    victim.ReplaceHitCount(victim.hasHitCount() ? victim.hitCount().value + 1 : 1);
    // The source and the enemy recorded here are what the damage views use for their direction.
    victim.ReplaceDamageTimestamp(now, source, &enemy);
}

class ResetPlayerHealthSystem final : public EnterGameStateSystem {
public:
    static void Describe(Description<ResetPlayerHealthSystem>& type) { type.Inject(&ResetPlayerHealthSystem::_config); }

    explicit ResetPlayerHealthSystem(Contexts& contexts) : EnterGameStateSystem(contexts, GameState::Gameplay) {}

private:
    void OnEnter(GameState) override {
        // With health switched off the player gets neither health nor a hit count here, and the
        // systems below that ask for them pass the player over.
        if (!_contexts.game.isPlayer() || !_config->hasHealth) return;
        GameEntity& player = *_contexts.game.playerEntity();
        player.ReplaceHealth(static_cast<float>(_config->health));
        // Starts the level's count afresh, as PerfectForHitsSystem judges it at the end.
        player.ReplaceHitCount(0);
    }

    const PlayerConfig* _config = nullptr;
};

class DeadOnHealthSystem final : public GameplaySystem {
public:
    using GameplaySystem::GameplaySystem;
    static void Describe(Description<DeadOnHealthSystem>& type) {
        InjectAll(type, &DeadOnHealthSystem::_playerConfig, &DeadOnHealthSystem::_swipeConfig);
    }

private:
    void Step() override {
        for (GameEntity& entity : _mortals) {
            if (entity.isDead() || entity.isImmune() || entity.health().value > 0) continue;
            // With one use per level, the first fall at a count of 0 asks for a revive, and the
            // next at a count of 1 kills.
            if (entity.isPlayer() && _contexts.meta.revived().count < _playerConfig->revive.maxUsesPerLevel) {
                _contexts.meta.isReviveRequest(true);
                // The player stays at zero health and alive while the request is open.
                continue;
            }
            // Enemies are pushed away from the player before they are killed, whatever the source
            // of the damage.
            if (entity.isEnemy()) FlingFromPlayer(entity);
            Kill(entity);
        }
    }

    void FlingFromPlayer(GameEntity& enemy) const {
        const Vector3 player = _contexts.game.playerEntity()->transform().instance->Position();
        const Vector3 away = Normalized(enemy.transform().instance->Position() - player);
        Fling(enemy, away * _swipeConfig->forceSwipeAcceleration);
    }

    const GameGroup _mortals = _contexts.game.GetGroup(GameMatcher::Health);
    const PlayerConfig* _playerConfig = nullptr;
    const ForceSwipeConfig* _swipeConfig = nullptr;
};

class RestorePlayerHealthSystem final : public GameplaySystem {
public:
    using GameplaySystem::GameplaySystem;
    static void Describe(Description<RestorePlayerHealthSystem>& type) {
        InjectAll(type, &RestorePlayerHealthSystem::_config, &RestorePlayerHealthSystem::_timer);
    }

private:
    void Step() override {
        GameEntity& player = OrNobody(_contexts.game.playerEntity());
        // Healing has to pause during a revive request; otherwise it would lift the player above
        // zero while the request is still open.
        if (_contexts.meta.isReviveRequest() || !player.hasHealth() || player.isDead()) return;
        // At a rate of 0.5 and a step of 0.02 s, a health of 2 becomes 2.01.
        const float healed = player.health().value + HealingRate(player) * _timer->FixedStep();
        player.ReplaceHealth(std::min(healed, static_cast<float>(_config->health)));
    }

    float HealingRate(const GameEntity& player) const {
        if (!player.hasDamageTimestamp()) return firstHealingRate;
        // The curve is read at the seconds since the last hit, so a new hit takes healing back to
        // its beginning.
        return _config->healthRestoreAcceleration.Evaluate(_timer->ScaledTime() - player.damageTimestamp().value);
    }

    const PlayerConfig* _config = nullptr;
    const FrameTimer* _timer = nullptr;
};

class DepleteHealthBulletSystem final : public TriggerReactiveSystem {
public:
    static void Describe(Description<DepleteHealthBulletSystem>& type) {
        InjectAll(type, &DepleteHealthBulletSystem::_playerConfig, &DepleteHealthBulletSystem::_enemyConfig,
                  &DepleteHealthBulletSystem::_timer);
    }

    explicit DepleteHealthBulletSystem(Contexts& contexts) : TriggerReactiveSystem(contexts) {}

private:
    bool FilterDetectorEntity(GameEntity& entity) override { return entity.hasHealth(); }
    bool FilterTriggerEntity(GameEntity& entity) override { return IsLiveProjectile(entity); }

    void Execute(InputEntity&, GameEntity& victim, GameEntity& projectile) override {
        GameEntity& shooter = OwnerOf(projectile);
        // An earlier contact of this step may have spent the projectile.
        if (!IsGameplay(_contexts) || projectile.isRicochet() || IsSpared(victim) || !shooter.isEnabled()) return;

        // In auto movement, a shot from an enemy outside the view does no harm, yet it is spent
        // below like any other.
        const bool cameUnseen = _playerConfig->IsAutoMovement() && shooter.isOutsideCameraView();
        if (!cameUnseen) {
            // Returns before the ricochet mark, so the rocket flies on and stays live.
            if (victim.hasBoss() && IsUnarmedRocket(projectile)) return;
            Hit(victim, projectile, shooter);
        }
        // Marks the projectile as spent, which the check above relies on to keep it from hurting a
        // second victim.
        projectile.isRicochet(true);
    }

    bool IsSpared(const GameEntity& victim) const {
        if (victim.isPlayer() && _playerConfig->isPlayerImmortal) return true;
        // Immunity protects a boss only while bulletForcedDamage is off; other victims are spared
        // whenever they are immune.
        return victim.isImmune() && !(victim.hasBoss() && _enemyConfig->bosses.bulletForcedDamage);
    }

    bool IsUnarmedRocket(const GameEntity& projectile) const {
        // A rocket shot at 10 s is still unarmed at 11.5 s and armed from 12 s on. One without a
        // shot timestamp counts as armed.
        return projectile.hasRocket() && projectile.hasShotTimestamp() &&
               _timer->ScaledTime() - projectile.shotTimestamp().value < rocketArmingTime;
    }

    void Hit(GameEntity& victim, const GameEntity& projectile, GameEntity& shooter) const {
        // A friendly projectile finishes a turret that is not held in one hit, however much health
        // it has. Hurt still follows, so that the hit is counted and its source recorded.
        if (victim.isTurret() && !victim.isHold() && projectile.isFriendly()) victim.ReplaceHealth(0);
        const Rigidbody& body = *projectile.rigidBody().value;
        // Traced back along the flight because the projectile itself is already at the victim,
        // where its position would say little about the direction.
        const Vector3 source = body.Position() - body.Velocity() * flightTraceTime;
        Hurt(victim, DamageOf(projectile, victim), _timer->ScaledTime(), source, shooter);
    }

    float DamageOf(const GameEntity& projectile, const GameEntity& victim) const {
        // Tested first, so a rocket does the same damage to a boss as to anyone else, and
        // deflectBulletDamage applies to plain bullets.
        if (projectile.hasRocket()) return rocketDamage;
        return victim.hasBoss() ? _enemyConfig->bosses.deflectBulletDamage : bulletDamage;
    }

    const PlayerConfig* _playerConfig = nullptr;
    const EnemyConfig* _enemyConfig = nullptr;
    const FrameTimer* _timer = nullptr;
};

/// Lands at most one punch in a step.
class PlayerHealthOnHitSystem final : public GameplaySystem {
public:
    using GameplaySystem::GameplaySystem;
    static void Describe(Description<PlayerHealthOnHitSystem>& type) {
        InjectAll(type, &PlayerHealthOnHitSystem::_config, &PlayerHealthOnHitSystem::_timer);
    }

private:
    void Step() override {
        GameEntity& player = OrNobody(_contexts.game.playerEntity());
        if (_config->isPlayerImmortal || !player.hasHealth() || player.isImmune()) return;

        const float now = _timer->ScaledTime();
        for (GameEntity& enemy : _punching) {
            // The timestamp is the moment at which a punch lands, so one at or after the current
            // time has to wait. Enemies that died or lost their aggression in the meantime land
            // nothing.
            if (!enemy.isEnemy() || enemy.isDead() || !enemy.isAggro() || enemy.hitTimestamp().value >= now) continue;
            Hurt(player, punchDamage, now, enemy.rigidBody().value->Position(), enemy);
            // Uses up the punch, which would otherwise land again in the next step.
            enemy.RemoveHitTimestamp();
            RequestMovement(_contexts.game,
                            {.duration = _config->autoMovementConfig.hitStopDuration, .ignoreIfStopped = true});
            // Other punches that are due keep their timestamps and can land in later steps.
            return;
        }
    }

    const GameGroup _punching = _contexts.game.GetGroup(GameMatcher::HitTimestamp);
    const PlayerConfig* _config = nullptr;
    const FrameTimer* _timer = nullptr;
};

class PerfectForHitsSystem final : public EnterGameStateSystem {
public:
    static void Describe(Description<PerfectForHitsSystem>& type) { type.Inject(&PerfectForHitsSystem::_config); }

    explicit PerfectForHitsSystem(Contexts& contexts) : EnterGameStateSystem(contexts, GameState::GameOver) {}

private:
    void OnEnter(GameState) override {
        const GameEntity& player = OrNobody(_contexts.game.playerEntity());
        // A lost level leaves the flag alone, as does a player without a hit count, which is the
        // case when health is switched off.
        if (ResultOf(_contexts) != GameResult::Success || !player.hasHitCount()) return;
        // With a maximum of 1, a single hit still gives a perfect level and a second one does not.
        _contexts.meta.isPerfectLevel(player.hitCount().value <= _config->maxHitsToPerfect);
    }

    const PlayerConfig* _config = nullptr;
};

// Clears the flag as play begins, so that the result of the previous level does not carry over
// into this one.
class ResetPerfectSystem final : public EnterGameStateSystem {
public:
    explicit ResetPerfectSystem(Contexts& contexts) : EnterGameStateSystem(contexts, GameState::Gameplay) {}

private:
    void OnEnter(GameState) override { _contexts.meta.isPerfectLevel(false); }
};

}  // namespace

HealthSystem::HealthSystem(Contexts& contexts) {
    AddAll<ResetPlayerHealthSystem, ReviveSystem, DeadOnHealthSystem, RestorePlayerHealthSystem,
           DepleteHealthBulletSystem, PlayerHealthOnHitSystem, PerfectForHitsSystem, ResetPerfectSystem>(contexts);
}

}  // namespace Pevrane
