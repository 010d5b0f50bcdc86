#pragma once

#include "core/entities/listener_entity.h"
#include "engine/scene/behaviour.h"
#include "player/presentation/gestures.h"

namespace Engine {
class Animator;
class ParticleSystem;
}  // namespace Engine

namespace Pevrane {

class ForceGrabConfig;
class ForceHoldConfig;
class ForceSwipeConfig;
class IncrementalConfig;

/// Marks a particle system of the hands that plays when the force is upgraded.
class HandUpgradeParticle final : public Behaviour {};

/// Has the hands below it act out the force, and sway as they are carried along.
class HandsAnimationBehaviour final : public Behaviour,
                                      public IAnyGameStateListener,
                                      public IAnySignalListener,
                                      public IAnyForceSwipeCastedListener,
                                      public IAnyFrenzyUsedListener,
                                      public IAnyConfirmedGrabListener,
                                      public IAnyConfirmedGrabRemovedListener,
                                      public IAnyHoldForceListener,
                                      public IAnyHoldForceRemovedListener {
public:
    static void Describe(Description<HandsAnimationBehaviour>& type);

    void Init();
    void OnCreate() override;
    void OnFrame() override;
    /// For when a skin replaces the hands.
    void ChangeAnimator(Animator& animator);

    void OnAnyGameState(MetaEntity&, GameState current, GameState previous) override;
    void OnAnySignal(MetaEntity&, Ref<Signal> value) override;
    void OnAnyForceSwipeCasted(GameEntity&, Vector3 dir) override;
    void OnAnyFrenzyUsed(GameEntity&, float, float) override { Trigger("Frenzy"); }
    void OnAnyConfirmedGrab(GameEntity&) override;
    void OnAnyConfirmedGrabRemoved(GameEntity&) override { Trigger("ReleaseGrab"); }
    void OnAnyHoldForce(GameEntity&) override { Trigger("Hold"); }
    void OnAnyHoldForceRemoved(GameEntity&) override { Trigger("HoldRelease"); }

    float upgradeDelay = 1;  ///< seconds from buying an upgrade to showing it

private:
    void ListenToLevel();
    void Trigger(ParameterId name);
    Routine ShowUpgrade();

    Contexts* _contexts = nullptr;
    const ForceSwipeConfig* _swipeConfig = nullptr;
    const IncrementalConfig* _incrementalConfig = nullptr;
    Ref<Animator> _animator;
    std::vector<Ref<ParticleSystem>> _upgradeParticles;
    MetaListener _metaListener;
    GameListener _gameListener;
    Pace _pace;
};

/// Tilts the hands' pivot toward what is grabbed, and with the finger while they hold something.
class HandsRotationBehaviour final : public Behaviour {
public:
    static void Describe(Description<HandsRotationBehaviour>& type);

    void OnLateFrame() override;

private:
    Quaternion Toward(Vector3 grabbed) const;
    Quaternion Steering(Vector2 deflection) const;

    Contexts* _contexts = nullptr;
    const ForceGrabConfig* _grabConfig = nullptr;
    const ForceHoldConfig* _holdConfig = nullptr;
};

}  // namespace Pevrane
