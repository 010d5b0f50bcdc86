/*
 * Publishes the direction to the active camera checkpoint and marks that checkpoint as reached. In
 * free movement this happens when the player touches it; in auto movement it can also follow from
 * the enemies there being beaten, either while the checkpoint is active or before it became so.
 * The systems share no state but the entities' flags, and whoever listens for the reached flag
 * moves the camera on.
 */
#include "player/camera/camera_systems.h"

#include "core/time/timer_service.h"
#include "engine/render/camera.h"
#include "engine/tween/tweens.h"
#include "player/camera/camera_config.h"
#include "player/path/enemy_groups.h"
#include "player/player_system.h"

namespace Pevrane {
namespace {

class CameraForwardSystem final : public GameplaySystem {
public:
    using GameplaySystem::GameplaySystem;
    static void Describe(Description<CameraForwardSystem>& type) { type.Inject(&CameraForwardSystem::_config); }

private:
    void Step() override {
        const Ref<GameEntity> checkpoint = _contexts.game.activeCameraCPEntity();
        if (!checkpoint) return;
        const Vector3 eye = _contexts.meta.mainCamera().camera->GetTransform().Position();
        // Taking the camera height off the eye gives a point at the player's feet, so a checkpoint
        // on the same floor yields a level direction instead of one that dips.
        const Vector3 base = eye - Axis::up * _config->cameraHeight;
        _contexts.game.ReplaceCameraForward(Normalized(checkpoint->transform().instance->Position() - base));
    }

    const CameraConfig* _config = nullptr;
};

class ReachCameraCPSystem final : public PlayerTriggerSystem {
public:
    using PlayerTriggerSystem::PlayerTriggerSystem;
    static void Describe(Description<ReachCameraCPSystem>& type) {
        InjectAll(type, &ReachCameraCPSystem::_playerConfig, &ReachCameraCPSystem::_config);
    }

private:
    // Touching a checkpoint that is not active yet has no effect, which keeps them in order.
    bool FilterTriggerEntity(GameEntity& entity) override { return entity.isCameraCP() && entity.isActiveCameraCP(); }
    void Execute(InputEntity&, GameEntity& player, GameEntity& checkpoint) override {
        checkpoint.isReached(true);
        // In auto movement the player is not pulled to the snap position, so control is not taken
        // away either.
        if (!checkpoint.isSnapPosition() || IsAutoMovement()) return;
        // Control is withheld for the length of the tween, so that input does not work against it.
        // GiveBackControl must run afterwards, or the player stays uncontrolled.
        player.isUncontrolled(true);
        TweenPosition(*player.transform().instance, checkpoint.transform().instance->Position(),
                      _config->playerSnapPositionDuration)
            .OnComplete({this, &ReachCameraCPSystem::GiveBackControl});
    }

    void GiveBackControl() {
        // The player may have gone while the tween ran.
        if (Player()) Player()->isUncontrolled(false);
    }

    const CameraConfig* _config = nullptr;
};

class ReachCameraCPOnEnemyGroupsKilledSystem final : public PlayerSystem<GameReaction> {
public:
    static void Describe(Description<ReachCameraCPOnEnemyGroupsKilledSystem>& type) {
        using Self = ReachCameraCPOnEnemyGroupsKilledSystem;
        InjectAll(type, &Self::_playerConfig, &Self::_config, &Self::_timerService);
    }

    explicit ReachCameraCPOnEnemyGroupsKilledSystem(Contexts& contexts)
        : PlayerSystem(contexts, GameMatcher::Enemy.Removed()) {}

private:
    // The reaction collects entities that lost their enemy flag. One that has since been
    // destroyed, or has become an enemy again, is dropped here.
    bool Filter(GameEntity& entity) override { return entity.isEnabled() && !entity.isEnemy(); }
    void Execute(GameEntities) override {
        const Ref<GameEntity> checkpoint = _contexts.game.activeCameraCPEntity();
        if (!IsAutoMovement() || !checkpoint || !Player() || !IsCleared(*checkpoint)) return;
        // Kept because another checkpoint may be active by the time the delay is over; Reach must
        // mark the one whose enemies died.
        _cleared = checkpoint;
        _timerService->SetTimer(_config->rotationCPDelay, {this, &ReachCameraCPOnEnemyGroupsKilledSystem::Reach});
    }

    void Reach() {
        if (_cleared) _cleared->isReached(true);
    }

    const CameraConfig* _config = nullptr;
    TimerService* _timerService = nullptr;
    Ref<GameEntity> _cleared;
};

// Covers enemies beaten before their checkpoint became active: no later death would trigger the
// system above, so the check runs on activation, and without its delay.
class SkipCameraCPWhenEnemyGroupKilledSystem final : public PlayerSystem<GameReaction> {
public:
    explicit SkipCameraCPWhenEnemyGroupKilledSystem(Contexts& contexts)
        : PlayerSystem(contexts, GameMatcher::ActiveCameraCP) {}

private:
    void React(GameEntity& checkpoint) override {
        if (IsAutoMovement() && Player() && IsFightOver(checkpoint)) checkpoint.isReached(true);
    }
};

}  // namespace

CameraSystems::CameraSystems(Contexts& contexts) {
    AddAll<CameraForwardSystem, ReachCameraCPSystem, ReachCameraCPOnEnemyGroupsKilledSystem,
           SkipCameraCPWhenEnemyGroupKilledSystem>(contexts);
}

}  // namespace Pevrane
