#pragma once

#include "core/entities/listener_entity.h"
#include "core/entities/processors.h"
#include "player/presentation/gestures.h"

namespace Engine {
class Animator;
}

namespace Pevrane {

class CameraService;
class ForceSwipeConfig;
class PlayerConfig;
class SoundConfig;
class SoundService;

/// Runs and pushes with the animator below it, for a player that has a body to show.
class PlayerAnimationBehaviour final : public EntityView {
public:
    static void Describe(Description<PlayerAnimationBehaviour>& type);

    void OnCreate() override;
    void OnFrame() override;

private:
    bool IsActive() const;
    void OnSwipe(Vector3 stroke);

    const ForceSwipeConfig* _swipeConfig = nullptr;
    const CameraService* _cameraService = nullptr;
    Ref<Animator> _animator;
    Pace _pace;
};

/// The player's footsteps and cries, and the sounds of the force.
class PlayerSoundBehaviour final : public EntityView,
                                   public IAnyGameStateListener,
                                   public IAnyForceSwipeCastedListener,
                                   public IAnyFrenzyUsedListener,
                                   public IAnyConfirmedGrabListener,
                                   public IAnyConfirmedGrabRemovedListener,
                                   public IAnyDamageTimestampListener {
public:
    static void Describe(Description<PlayerSoundBehaviour>& type);

    void OnFrame() override;

    /// Play may end in the middle of a grab, which is then never released.
    void OnAnyGameState(MetaEntity&, GameState current, GameState previous) override;
    void OnAnyForceSwipeCasted(GameEntity&, Vector3) override;
    void OnAnyFrenzyUsed(GameEntity&, float, float) override;
    void OnAnyConfirmedGrab(GameEntity&) override;
    void OnAnyConfirmedGrabRemoved(GameEntity&) override;
    void OnAnyDamageTimestamp(GameEntity& entity, float, Vector3, Ref<GameEntity>) override;

private:
    void OnLinked(GameEntity& entity) override;

    const SoundConfig* _config = nullptr;
    SoundService* _sounds = nullptr;
    MetaListener _metaListener;
    Ref<Rigidbody> _body;
    Vector3 _lastPosition;
    float _lastStepTime = 0;
};

/// Walks the player with the arrow keys, for trying out a level at a desk.
class KeyboardMovementSystem final : public Behaviour {
public:
    static void Describe(Description<KeyboardMovementSystem>& type);

    void OnPhysicsStep() override;

private:
    const PlayerConfig* _playerConfig = nullptr;
    const CameraService* _cameraService = nullptr;
};

}  // namespace Pevrane
