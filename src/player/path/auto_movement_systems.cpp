/*
 * Decides when the player walks the level's path, when it stands and at what speed. The stopping
 * and releasing systems do not touch the tween: they turn events and conditions into movement
 * requests, of which PlayerAutoMovementSystem grants one. Two pieces of shared state tie them
 * together. The active checkpoint tells a stop that has its own way to end from a mere
 * interruption, and the path time scale holds the walking speed even while the player stands. Game
 * over is the exception that halts the path directly.
 */
#include "player/path/auto_movement_systems.h"

#include "core/entities/scene_object_entity.h"
#include "core/state/game_state_reactions.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody.h"
#include "engine/tween/tween_path.h"
#include "player/path/enemy_groups.h"
#include "player/path/player_auto_movement_system.h"

namespace Pevrane {
namespace {

constexpr MovementRequest stop{};
// Dropped while the player already stands, so a grab during a timed wait leaves the timer of that
// wait running. The plain stop above is granted even then, and takes the timer with it.
constexpr MovementRequest stopIfMoving{.ignoreIfStopped = true};

float DurationOf(const GameEntity& checkpoint) {
    return checkpoint.hasDuration() ? checkpoint.duration().value : 0;
}

float DelayOf(const GameEntity& checkpoint) {
    return checkpoint.hasDelay() ? checkpoint.delay().value : 0;
}

/// A stop for as long as the checkpoint says, or else until somebody asks to go on.
MovementRequest StopAt(const GameEntity& checkpoint) {
    return {.duration = DurationOf(checkpoint)};
}

// Reaching a stop makes it active before its request is granted, so an active stop alone does not
// prove that the player has halted.
bool IsStandingAtStop(GameContext& game) {
    return IsAtStopCheckpoint(game) && game.isPlayer() && !game.playerEntity()->isMoving();
}

GameGroup AggressiveEnemies(GameContext& game) {
    return game.GetGroup(GameMatcher::AllOf(GameMatcher::Enemy, GameMatcher::Aggro));
}

class StartPlayerMovementSystem final : public PlayerSystem<EnterGameStateSystem> {
public:
    explicit StartPlayerMovementSystem(Contexts& contexts) : PlayerSystem(contexts, GameState::Gameplay) {}

private:
    void OnEnter(GameState) override {
        if (!IsAutoMovement()) return;
        GameContext& game = _contexts.game;
        const Ref<GameEntity> checkpoint = game.activeAutoPathCPEntity();
        const bool changesSpeed = checkpoint && checkpoint->hasChangePlayerSpeed();
        // Set before the request below, because granting a move reads this value. Without a speed
        // of its own at the start, the path runs at 1.
        game.ReplaceAutoPathTimeScale(changesSpeed ? checkpoint->changePlayerSpeed().timeScale : 1);

        if (!Player() || !Player()->hasAutoPath()) return;
        Player()->autoPath().instance->Play();
        // Marked as moving before the request, since a timed stop is dropped for a player who
        // already counts as standing, and its timer would never start.
        Player()->isMoving(true);
        RequestMovement(game, checkpoint ? StopAt(*checkpoint) : MovementRequest{.shouldMove = true});
    }
};

class StopPlayerWhenEnemiesBehindSystem final : public PlayerSystem<GameplaySystem> {
public:
    using PlayerSystem::PlayerSystem;

private:
    void Step() override {
        GameContext& game = _contexts.game;
        if (!IsAutoMovement() || !game.isActiveCameraCP() || !Player() || game.hasBoss()) return;
        const Vector3 ahead = game.activeCameraCPEntity()->transform().instance->Forward();
        const Vector3 position = Player()->rigidBody().value->Position();
        for (GameEntity& enemy : _enemies) {
            // Behind means a negative dot product with the camera checkpoint's forward. With
            // forward (0, 0, 1), an enemy 2 metres back gives -2 and counts; one exactly level
            // gives 0 and does not.
            if (!enemy.hasRigidBody() || Dot(ahead, enemy.rigidBody().value->Position() - position) >= 0) continue;
            // One enemy is enough, so the search ends here. The request is repeated in later steps
            // while an enemy stays behind, but a timed stop is dropped when the player already
            // stands, so the running stop is not prolonged.
            return RequestMovement(game, {.duration = _playerConfig->autoMovementConfig.enemyBehindStopDuration});
        }
    }

    const GameGroup _enemies = AggressiveEnemies(_contexts.game);
};

/// Makes one request for all that its trigger has collected.
template <class E, auto context>
class RequestingSystem : public PlayerSystem<Reaction<E, context>> {
protected:
    RequestingSystem(Contexts& contexts, const EntityTrigger<E>& trigger, const MovementRequest& request)
        : PlayerSystem<Reaction<E, context>>(contexts, trigger), _request(request) {}

private:
    void Execute(EntitySpan<E>) final {
        if (this->IsAutoMovement()) RequestMovement(this->_contexts.game, _request);
    }

    MovementRequest _request;
};
using GameRequestingSystem = RequestingSystem<GameEntity, &Contexts::game>;

class StopPlayerOnDeathSystem final : public GameRequestingSystem {
public:
    explicit StopPlayerOnDeathSystem(Contexts& contexts) : RequestingSystem(contexts, GameMatcher::Dead, stop) {}

private:
    // Dead is set on enemies too, and their deaths must not halt the player.
    bool Filter(GameEntity& entity) override { return entity.isDead() && entity.isPlayer(); }
};

// Halts the player for as long as the offer stands. As a plain stop it also drops a pending move,
// which would otherwise walk the player on under the popup; MovePlayerOnInterruptedWaitSystem
// later makes up for a checkpoint's lost timer.
class StopPlayerOnReviveSystem final : public RequestingSystem<MetaEntity, &Contexts::meta> {
public:
    explicit StopPlayerOnReviveSystem(Contexts& contexts)
        : RequestingSystem(contexts, MetaMatcher::ReviveRequest, stop) {}
};

class StopPlayerOnGrabSystem final : public GameRequestingSystem {
public:
    explicit StopPlayerOnGrabSystem(Contexts& contexts)
        : RequestingSystem(contexts, GameMatcher::ConfirmedGrab, stopIfMoving) {}
};

class StopPlayerOnHoldSystem final : public GameRequestingSystem {
public:
    explicit StopPlayerOnHoldSystem(Contexts& contexts)
        : RequestingSystem(contexts, GameMatcher::HoldForce, stopIfMoving) {}
};

/// Any checkpoint ends a speed-up when the fight is over, but only one that says so ends a slow-down.
class RevertSpeedOnNoEnemySystem final : public GameReaction {
public:
    explicit RevertSpeedOnNoEnemySystem(Contexts& contexts) : Reaction(contexts, GameMatcher::Enemy.Removed()) {}

private:
    // The entity may have become an enemy again, or been disabled, between the trigger and this
    // step.
    bool Filter(GameEntity& entity) override { return entity.isEnabled() && !entity.isEnemy(); }
    void Execute(GameEntities) override {
        GameContext& game = _contexts.game;
        const Ref<GameEntity> checkpoint = game.activeAutoPathCPEntity();
        if (!IsGameplay(_contexts) || !checkpoint || !game.hasAutoPathTimeScale()) return;
        // At 0.5 the speed stays unless the checkpoint reverts speed; at 1.5 it goes back to 1 at
        // any active checkpoint.
        if (!checkpoint->isRevertSpeed() && game.autoPathTimeScale().value < 1) return;
        // Two things keep the speed: an aggressive enemy anywhere, or a living group that the
        // checkpoint waits for, even if that group is not aggressive yet.
        if (!_enemies.IsEmpty() || (checkpoint->hasKillEnemyGroups() && !IsCleared(*checkpoint))) return;
        game.ReplaceAutoPathTimeScale(1);
    }

    const GameGroup _enemies = AggressiveEnemies(_contexts.game);
};

class ReachAutoPathCPSystem final : public PlayerTriggerSystem {
public:
    using PlayerTriggerSystem::PlayerTriggerSystem;

private:
    bool FilterTriggerEntity(GameEntity& entity) override { return entity.isAutoPathCP(); }
    void Execute(InputEntity&, GameEntity&, GameEntity& checkpoint) override {
        if (!IsAutoMovement()) return;
        GameContext& game = _contexts.game;
        checkpoint.isReached(true);
        // Only the active checkpoint can end a stop, so one that is merely touched along with it must not take over.
        if (checkpoint.isStopPlayerCP() || !IsAtStopCheckpoint(game)) {
            if (const Ref<GameEntity> last = game.activeAutoPathCPEntity()) last->isActiveAutoPathCP(false);
            checkpoint.isActiveAutoPathCP(true);
        }

        if (checkpoint.isStopPlayerCP()) {
            // A timer from an earlier stop could still be running, and its move would end this
            // stop early. It is dropped at once rather than when the new request is granted.
            CancelFollowUp(game);
            RequestMovement(game, StopAt(checkpoint));
        }
        // A checkpoint that reverts speed exists for its fight. If its groups are already dead on
        // arrival, no later death would bring the speed back, so the change is not made at all.
        // Without any groups listed the speed does apply.
        if (checkpoint.hasChangePlayerSpeed() && !(checkpoint.isRevertSpeed() && IsFightOver(checkpoint)))
            game.ReplaceAutoPathTimeScale(checkpoint.changePlayerSpeed().timeScale);
    }
};

class MovePlayerOnCPEnemyGroupsKilledSystem final : public PlayerSystem<GameplaySystem> {
public:
    using PlayerSystem::PlayerSystem;

private:
    void Step() override {
        if (!IsAutoMovement() || !IsStandingAtStop(_contexts.game)) return;
        GameEntity& checkpoint = *_contexts.game.activeAutoPathCPEntity();
        // Granting a delayed move marks the checkpoint as delayed. Without that check this would
        // ask again in the next step, and each grant would restart the delay, so the player would
        // never leave. A checkpoint without groups does not count as cleared and is left to its
        // duration.
        if (checkpoint.isDelayed() || !IsCleared(checkpoint)) return;
        RequestMovement(_contexts.game, {.shouldMove = true, .delay = DelayOf(checkpoint)});
    }
};

/// Goes on when the hands are free, unless something else has the say.
class ReleaseSystem : public GameRequestingSystem {
protected:
    ReleaseSystem(Contexts& contexts, const EntityTrigger<GameEntity>& trigger)
        : RequestingSystem(contexts, trigger, {.shouldMove = true, .ignoreIfMoving = true}) {}

    bool Filter(GameEntity& entity) override {
        // The trigger may have been set again since its removal. A revive offer and a stop
        // checkpoint each have their own way to go on, which a released grab must not forestall.
        return IsStillTriggered(entity) && !_contexts.meta.isReviveRequest() && !IsAtStopCheckpoint(_contexts.game);
    }
};

class MovePlayerOnGrabReleaseSystem final : public ReleaseSystem {
public:
    explicit MovePlayerOnGrabReleaseSystem(Contexts& contexts)
        : ReleaseSystem(contexts, GameMatcher::ConfirmedGrab.Removed()) {}

private:
    // Letting go of a grab while a hold is still in force does not free the hands; the release of
    // the hold then asks for the move.
    bool Filter(GameEntity& entity) override { return ReleaseSystem::Filter(entity) && !_contexts.game.isHoldForce(); }
};

class MovePlayerOnHoldReleaseSystem final : public ReleaseSystem {
public:
    explicit MovePlayerOnHoldReleaseSystem(Contexts& contexts)
        : ReleaseSystem(contexts, GameMatcher::HoldForce.Removed()) {}
};

/// The stop for a revive or a grab can cost a checkpoint the timer that was to end its wait, which then begins anew.
class MovePlayerOnInterruptedWaitSystem final : public PlayerSystem<GameplaySystem> {
public:
    using PlayerSystem::PlayerSystem;

private:
    void Step() override {
        if (!IsStandingAtStop(_contexts.game) || _contexts.meta.isReviveRequest() || IsMoveComing()) return;
        const GameEntity& checkpoint = *_contexts.game.activeAutoPathCPEntity();
        // The longer of the two waits is taken, and from its beginning. A duration of 3 with a
        // running delay of 1 gives 3 seconds. With no duration and no delay begun the result is 0,
        // and the stop is left to the death of its groups.
        const float wait = std::max(DurationOf(checkpoint), checkpoint.isDelayed() ? DelayOf(checkpoint) : 0);
        if (wait > 0) RequestMovement(_contexts.game, {.shouldMove = true, .delay = wait});
    }

    // A request not yet handled counts as much as a running timer. If either were missed, a new
    // request would follow and restart the wait.
    bool IsMoveComing() const {
        for (const GameEntity& request : _requests) {
            if (request.playerMovementRequest().shouldMove) return true;
        }
        return _contexts.game.hasPlayerMovementTimer();
    }

    const GameGroup _requests = _contexts.game.GetGroup(GameMatcher::PlayerMovementRequest);
};

class AutoPathTimeScaleSystem final : public PlayerSystem<GameReaction> {
public:
    explicit AutoPathTimeScaleSystem(Contexts& contexts) : PlayerSystem(contexts, GameMatcher::AutoPathTimeScale) {}

private:
    void React(GameEntity& entity) override {
        // A standing player must keep a path scale of 0, or a mere change of speed would set it
        // walking. The new value is picked up when the next move is granted.
        if (IsAutoMovement() && IsGameplay(_contexts) && Player() && Player()->isMoving())
            SetPathTimeScale(*Player(), entity.autoPathTimeScale().value);
    }
};

/// Shoves the fallen out of the way of the walking player. Left where they lie, the bodies of one fight would heap up
/// in the lower third of the view at the next, and pass under it on the way there.
class SweepBodiesAsideSystem final : public PlayerSystem<GameplaySystem> {
public:
    using PlayerSystem::PlayerSystem;
    static void Describe(Description<SweepBodiesAsideSystem>& type) {
        InjectAll(type, &SweepBodiesAsideSystem::_playerConfig, &SweepBodiesAsideSystem::_physics);
    }

private:
    static constexpr float _kneeHeight = 0.4f;  ///< metres, where the hips of the fallen lie

    void Step() override {
        const AutoMovementConfig& config = _playerConfig->autoMovementConfig;
        if (!IsAutoMovement() || !Player() || !Player()->isMoving() || config.sweepSpeed <= 0) return;
        const Transform& player = *Player()->transform().instance;
        const Vector3 ahead = Normalized(Flattened(player.Forward()));
        const Vector3 from = player.Position() + Axis::up * _kneeHeight;
        // With up (0, 1, 0) and ahead (0, 0, 1) this gives (1, 0, 0).
        const Vector3 right = Cross(Axis::up, ahead);

        std::array<CastHit, 32> buffer;
        for (const CastHit& hit : _physics->CastSphereAll({from, ahead}, config.sweepRadius, config.sweepDistance,
                                                          buffer, config.sweptLayers, Triggers::Ignore)) {
            const Ref<GameEntity> body = EntityOf(hit.collider->Object());
            const Rigidbody* bone = hit.collider->Object().FindInParents<Rigidbody>();
            // A body that already moves faster than half the sweep speed is left alone, so a shove
            // is not repeated step after step. At a sweep speed of 4, a bone at 3 is skipped and
            // one at 1 is pushed.
            if (!body || !body->isCorpse() || !bone || Length(bone->Velocity()) > config.sweepSpeed / 2) continue;
            // Each body goes to the side on which it already lies, so it need not cross the
            // player's way. One exactly in the middle goes right.
            const Vector3 aside = Dot(bone->Position() - from, right) < 0 ? -right : right;
            // The small upward part lifts the body off the ground: at a sweep speed of 4 it gets 4
            // sideways and 1 up.
            body->ReplaceForce((aside + Axis::up * 0.25f) * config.sweepSpeed, ForceMode::VelocityChange,
                               /*useGravity=*/true, /*resetVelocity=*/false, /*useRandomization=*/false);
        }
    }

    PhysicsWorld* _physics = nullptr;
};

class StopPlayerOnGameOverSystem final : public PlayerSystem<EnterGameStateSystem> {
public:
    explicit StopPlayerOnGameOverSystem(Contexts& contexts) : PlayerSystem(contexts, GameState::GameOver) {}

private:
    void OnEnter(GameState) override {
        // Set directly because movement requests are not granted outside gameplay.
        if (IsAutoMovement() && Player()) SetPathTimeScale(*Player(), 0);
    }
};

}  // namespace

AutoMovementSystems::AutoMovementSystems(Contexts& contexts) {
    // PlayerAutoMovementSystem stands after all the systems here that make requests, so that, run
    // in this order, it can weigh those of one step against each other.
    AddAll<StartPlayerMovementSystem, StopPlayerWhenEnemiesBehindSystem, StopPlayerOnDeathSystem,
           StopPlayerOnReviveSystem, StopPlayerOnGrabSystem, StopPlayerOnHoldSystem, RevertSpeedOnNoEnemySystem,
           ReachAutoPathCPSystem, MovePlayerOnCPEnemyGroupsKilledSystem, MovePlayerOnGrabReleaseSystem,
           MovePlayerOnHoldReleaseSystem, MovePlayerOnInterruptedWaitSystem, AutoPathTimeScaleSystem,
           PlayerAutoMovementSystem, SweepBodiesAsideSystem, StopPlayerOnGameOverSystem>(contexts);
}

}  // namespace Pevrane
