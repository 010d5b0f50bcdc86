/*
 * These systems measure enemies against the player's body and turn the result into flags,
 * rotations, destinations and punch timers. PursuitSystem holds the shared loop and its checks,
 * while a subclass picks its group, may narrow the moment in IsDue and handles one enemy in
 * Pursue. Results pass from system to system on the enemy entity: DetectPlayerInRangeSystem writes
 * range and occlusion, ShooterFollowPlayerSystem combines them into a follow flag, and
 * EnemyDestinationSystem gives followers a target. They are registered in that order.
 */
#include "enemies/fight/pursuit_systems.h"

#include "core/combat/enemy_config.h"
#include "core/loop/systems.h"
#include "enemies/enemy_access.h"
#include "engine/physics/physics_world.h"
#include "engine/render/camera.h"

namespace Pevrane {
namespace {

/// Takes its enemies one by one, while there is a player.
class PursuitSystem : public ContextsSystem {
public:
    static void Describe(Description<PursuitSystem>& type) {
        InjectAll(type, &PursuitSystem::_config, &PursuitSystem::_physics, &PursuitSystem::_timer);
    }

    void Execute() final {
        // IsDue is asked last, so an override can count on a player and at least one enemy being
        // there.
        if (!_contexts.game.isPlayer() || _enemies.IsEmpty() || !IsDue()) return;
        const Vector3 player = BodyPosition(*_contexts.game.playerEntity());
        for (GameEntity& enemy : _enemies) Pursue(enemy, player);
    }

protected:
    // The kinds are added to Enemy under AllOf, so an enemy needs every one of them; passing none
    // selects all enemies.
    template <class... Kinds>
    explicit PursuitSystem(Contexts& contexts, const Kinds&... kinds)
        : ContextsSystem(contexts),
          _enemies(contexts.game.GetGroup(GameMatcher::AllOf(GameMatcher::Enemy, kinds...))) {}

    const EnemyConfig* _config = nullptr;
    PhysicsWorld* _physics = nullptr;
    const FrameTimer* _timer = nullptr;

private:
    virtual bool IsDue() const { return true; }
    virtual void Pursue(GameEntity& enemy, Vector3 player) = 0;

    const GameGroup _enemies;
};

class RotateShooterEnemySystem final : public PursuitSystem {
public:
    explicit RotateShooterEnemySystem(Contexts& contexts) : PursuitSystem(contexts, GameMatcher::Shooter) {}

private:
    // A shooter that is 80 degrees off is 40 off after one step and 20 after two. The speed of the
    // turn therefore goes by steps, not by seconds.
    static constexpr float turnShare = 0.5f;  ///< of what is left, in each step

    bool IsDue() const override { return IsGameplay(_contexts); }

    /// Turns the body, not its transform, which would swing a grabbed shooter's loose bones round with it.
    void Pursue(GameEntity& shooter, Vector3 player) override {
        if (shooter.isCustomRotation() || !(shooter.isAggro() || shooter.hasAwakeTimeStamp())) return;
        Rigidbody& body = *shooter.rigidBody().value;
        const Quaternion facing = LookRotation(Flattened(player - body.Position()), body.Rotation() * Axis::up);
        body.MoveRotation(Slerp(body.Rotation(), facing, turnShare));
    }
};

class DetectPlayerInRangeSystem final : public PursuitSystem {
public:
    explicit DetectPlayerInRangeSystem(Contexts& contexts) : PursuitSystem(contexts, GameMatcher::Shooter) {}

private:
    static constexpr Vector3 _positionOffset{0, 0.5f, 0};

    void Pursue(GameEntity& shooter, Vector3 player) override {
        // Both ends are raised alike, so the offset cancels out of the distance and matters only
        // to the line cast.
        const Vector3 from = BodyPosition(shooter) + _positionOffset;
        const Vector3 to = player + _positionOffset;
        const float sight = _config->shooterSightDistance;
        shooter.isPlayerInRange(LengthSquared(to - from) < sight * sight);
        shooter.isLineOfSightOccluded(_physics->CastLine(from, to, _config->shooterSightOcclusionLayer).has_value());
    }
};

class ShooterFollowPlayerSystem final : public PursuitSystem {
public:
    explicit ShooterFollowPlayerSystem(Contexts& contexts)
        : PursuitSystem(contexts, GameMatcher::Shooter, GameMatcher::Aggro) {}

private:
    // When this is false the follow flag keeps its last value. EnemyDestinationSystem tests the
    // same setting, so a flag left on sends no shooter off.
    bool IsDue() const override { return _config->canShooterMove; }

    void Pursue(GameEntity& shooter, Vector3) override {
        // A shooter walks only to regain a blocked view within its range; with a clear view, or
        // out of range, it stands. A grab stops the walking but leaves the flag on.
        shooter.isFollowPlayer(shooter.isLineOfSightOccluded() && shooter.isPlayerInRange());
        SetWalking(shooter, shooter.isFollowPlayer() && !shooter.isGrabbed());
    }
};

/// Sends enemies to a spot in front of the camera, where the player can see them coming.
class EnemyDestinationSystem final : public PursuitSystem {
public:
    explicit EnemyDestinationSystem(Contexts& contexts)
        : PursuitSystem(contexts, GameMatcher::Aggro, GameMatcher::NavAgent) {}

private:
    bool IsDue() const override { return _contexts.meta.hasMainCamera(); }

    void Pursue(GameEntity& enemy, Vector3 player) override {
        NavAgent& agent = *enemy.navAgent().instance;
        if (!agent.IsLive() || !(enemy.isRunner() || (enemy.isFollowPlayer() && _config->canShooterMove))) return;
        // Normalizing after flattening keeps the full offset when the camera looks down: forward
        // (0, -0.6, 0.8) becomes (0, 0, 1), so an offset of 3 stays 3 instead of shrinking to 2.4.
        const Vector3 ahead = Normalized(Flattened(_contexts.meta.mainCamera().camera->GetTransform().Forward()));
        const Vector3 target = player + ahead * _config->destinationOffset;
        // During a revive request the enemy is sent to where it already is, which halts it without
        // switching its agent off.
        agent.SetDestination(_contexts.meta.isReviveRequest() ? BodyPosition(enemy) : target);
    }
};

/// Winds up a punch, which the player's systems land when its time has come, and calls it off out of reach.
class EnemyHitPlayerSystem final : public PursuitSystem {
public:
    explicit EnemyHitPlayerSystem(Contexts& contexts) : PursuitSystem(contexts) {}

private:
    bool IsDue() const override { return IsGameplay(_contexts) && !_contexts.meta.isReviveRequest(); }

    void Pursue(GameEntity& enemy, Vector3 player) override {
        if (enemy.isTurret() || enemy.isStunned()) return;
        // A grabbed enemy hangs in the air, while its body is still where it stood.
        const bool inReach =
            !enemy.isGrabbed() && LengthSquared(player - BodyPosition(enemy)) < _config->punchDistanceSqr;
        // The two agree when there is nothing to change: in reach with a punch wound up, or out of
        // reach with none. Without this the time stamp would move on in each step and never come
        // due. Entering reach at 10 with a duration of 0.5 gives 10.5, and it stays 10.5.
        if (inReach == enemy.hasHitTimestamp()) return;
        if (inReach) {
            enemy.AddHitTimestamp(_timer->ScaledTime() + _config->punchDuration);
        } else {
            enemy.RemoveHitTimestamp();
        }
    }
};

}  // namespace

EnemyPursuitSystems::EnemyPursuitSystems(Contexts& contexts) {
    AddAll<RotateShooterEnemySystem, DetectPlayerInRangeSystem, ShooterFollowPlayerSystem, EnemyDestinationSystem,
           EnemyHitPlayerSystem>(contexts);
}

}  // namespace Pevrane
