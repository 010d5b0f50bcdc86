/*
 * Decides when the player dies and the level is lost, moves a player who walks freely, and reports
 * progress toward the finish. Hits and bullets kill at once only a player who is neither immortal
 * nor has health. The Dead flag on the player, wherever it comes from, then turns Gameplay into a
 * failed GameOver. Finger steering and falling both stand back when the config puts the player on
 * the level's path.
 */
#include "player/player_fixed_systems.h"

#include "core/combat/harm.h"
#include "core/input/camera_service.h"
#include "engine/physics/character_controller.h"
#include "player/path/auto_movement_systems.h"
#include "player/player_system.h"

namespace Pevrane {
namespace {

/// Whether the first hit or bullet kills; with health, the health systems decide.
bool DiesAtOnce(const PlayerConfig& config) {
    return !config.isPlayerImmortal && !config.hasHealth;
}

/// Gives a system the clock as well.
template <class Base>
class TimedPlayerSystem : public PlayerSystem<Base> {
public:
    using PlayerSystem<Base>::PlayerSystem;
    static void Describe(Description<TimedPlayerSystem>& type) {
        InjectAll(type, &TimedPlayerSystem::_playerConfig, &TimedPlayerSystem::_frameTimer);
    }

protected:
    const FrameTimer* _frameTimer = nullptr;
};

class PlayerDeadByHitSystem final : public TimedPlayerSystem<ContextsSystem> {
public:
    using TimedPlayerSystem::TimedPlayerSystem;

    void Execute() override {
        if (!DiesAtOnce(*_playerConfig) || !Player()) return;
        for (GameEntity& hitter : _hitters) {
            // A hit lands only once its timestamp is in the past: one stamped 5.0 is passed over
            // at 5.0 and kills at 5.02. An enemy that dies before then never lands it.
            if (!hitter.isEnemy() || hitter.isDead() || hitter.hitTimestamp().value >= _frameTimer->ScaledTime())
                continue;
            Kill(*Player());
            // Losing the timestamp takes the hitter out of the group that the loop is walking, so
            // the loop must end right after.
            hitter.RemoveHitTimestamp();
            return;
        }
    }

private:
    const GameGroup _hitters = _contexts.game.GetGroup(GameMatcher::HitTimestamp);
};

class PlayerBulletDetectionSystem final : public PlayerTriggerSystem {
public:
    using PlayerTriggerSystem::PlayerTriggerSystem;

private:
    bool FilterTriggerEntity(GameEntity& entity) override { return entity.isBullet() && !entity.isRicochet(); }
    void Execute(InputEntity&, GameEntity& player, GameEntity&) override {
        if (IsGameplay(_contexts) && DiesAtOnce(*_playerConfig)) Kill(player);
    }
};

class PlayerRocketDetectionSystem final : public PlayerTriggerSystem {
public:
    using PlayerTriggerSystem::PlayerTriggerSystem;

private:
    bool FilterTriggerEntity(GameEntity& entity) override { return entity.hasRocket() && !entity.isRicochet(); }
    void Execute(InputEntity&, GameEntity& player, GameEntity& rocket) override {
        // The filter turns ricochets away, so a rocket marked here is not handled again. A player
        // with health leaves the rocket unmarked.
        if (!player.hasHealth()) rocket.isRicochet(true);
    }
};

class LoseGameOnPlayerDeathSystem final : public GameReaction {
public:
    explicit LoseGameOnPlayerDeathSystem(Contexts& contexts) : Reaction(contexts, GameMatcher::Dead) {}

private:
    // Dead enemies raise the same flag, and the flag may be gone again by the time the reaction
    // runs.
    bool Filter(GameEntity& entity) override { return entity.isDead() && entity.isPlayer(); }
    void React(GameEntity&) override {
        if (!IsGameplay(_contexts)) return;
        // With the result in first, whoever reacts to GameOver already finds the failure.
        _contexts.meta.ReplaceGameResult(GameResult::Failure);
        _contexts.meta.ReplaceGameState(GameState::GameOver, GameState::Gameplay);
    }
};

class PlayerCharacterMovementSystem final : public TimedPlayerSystem<GameplaySystem> {
public:
    using TimedPlayerSystem::TimedPlayerSystem;
    static void Describe(Description<PlayerCharacterMovementSystem>& type) {
        // This Describe hides the inherited one, so without this call the config and the clock
        // would stay null.
        type.Base<TimedPlayerSystem>();
        type.Inject(&PlayerCharacterMovementSystem::_cameraService);
    }

private:
    void Step() override {
        if (IsAutoMovement() || !ObeysTouch() || !IsFingerSteering()) return;
        const Vector2 finger = _contexts.input.directionInput().value;
        const Vector3 direction = _cameraService->TransformDirection({finger.x, 0, finger.y});
        // The length of the direction scales the speed: at a length of 0.5, a step of 0.02 s and a
        // speed of 6, the player moves 0.06 m. ObeysTouch has already made sure that there is a
        // player.
        Player()->character().instance->Move(direction * _frameTimer->FixedStep() * _playerConfig->characterSpeed);
    }

    bool ObeysTouch() const {
        const Ref<GameEntity> player = Player();
        return player && !player->isDead() && !player->isUncontrolled() && !_contexts.meta.isReviveRequest();
    }

    /// The finger has been down for too long to be swiping, and holds nothing.
    bool IsFingerSteering() const {
        const InputContext& input = _contexts.input;
        // Both components are checked before the timeout's value is read. With a timeout of 3.2,
        // steering begins at a scaled time of 3.2.
        return input.hasDirectionInput() && input.hasSwipeTimeout() &&
               input.swipeTimeout().value <= _frameTimer->ScaledTime() && !_contexts.game.isConfirmedGrab() &&
               !_contexts.game.isHoldForce();
    }

    const CameraService* _cameraService = nullptr;
};

class PlayerGravitationSystem final : public TimedPlayerSystem<GameplaySystem> {
public:
    using TimedPlayerSystem::TimedPlayerSystem;

private:
    void Step() override {
        if (!Player() || _contexts.game.isNoGravity() || IsAutoMovement()) return;
        CharacterController& character = *Player()->character().instance;
        // The fall has a constant speed and builds up nothing between steps: a gravity of 10 with
        // a step of 0.02 s gives 0.2 m each time. A dead player still falls, though it no longer
        // steers.
        if (!character.IsGrounded())
            character.Move(-Axis::up * _frameTimer->FixedStep() * _playerConfig->playerGravity);
    }
};

class PlayerProgressSystem final : public PlayerSystem<GameplaySystem> {
public:
    using PlayerSystem::PlayerSystem;

private:
    void Step() override {
        const Ref<GameEntity> finish = _contexts.game.finishLineEntity();
        if (!Player() || !finish || !finish->hasDistance() || finish->distance().value == 0) return;
        const float left =
            Distance(Player()->transform().instance->Position(), finish->transform().instance->Position());
        // Progress goes by the straight line to the finish, not by the way travelled. With a
        // distance of 200 and 50 left it is 0.75, and a player farther off than 200 gets 0. A
        // distance of zero was turned away above, as it would be the divisor.
        _contexts.meta.ReplaceLevelProgress(1 - Clamp01(left / finish->distance().value));
    }
};

}  // namespace

PlayerFixedSystems::PlayerFixedSystems(Contexts& contexts) {
    // The ways to die are listed ahead of the reaction to death, and progress after the systems
    // that move the player.
    AddAll<PlayerDeadByHitSystem, PlayerBulletDetectionSystem, PlayerRocketDetectionSystem, LoseGameOnPlayerDeathSystem,
           PlayerCharacterMovementSystem, AutoMovementSystems, PlayerGravitationSystem, PlayerProgressSystem>(contexts);
}

}  // namespace Pevrane
