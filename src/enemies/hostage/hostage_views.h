#pragma once

#include "core/entities/processors.h"
#include "engine/animation/animator.h"
#include "engine/canvas/canvas.h"

namespace Pevrane {

/// Plays the hostage's relief when it is freed, and its joy once no enemy fights on; its cry for help ends with either
/// its rescue or its death.
class HostageAnimationBehaviour final : public EntityView,
                                        public IRescuedListener,
                                        public IDeadListener,
                                        public IHostageSafeListener,
                                        public IHostageSafeRemovedListener {
public:
    void OnRescued(GameEntity& entity) override;
    void OnDead(GameEntity&) override { _canvas->SetEnabled(false); }
    void OnHostageSafe(GameEntity&) override;
    void OnHostageSafeRemoved(GameEntity&) override;

private:
    void OnLinked(GameEntity& entity) override;

    Ref<Animator> _animator;
    Ref<Canvas> _canvas;
    bool _isSafe = false;
};

/// Turns an abductor and its hostage together to face the camera, until the abductor falls.
class AbductorAndHostageBehaviour final : public Behaviour {
public:
    static void Describe(Description<AbductorAndHostageBehaviour>& type);

    void OnFrame() override;

    bool isAbductorDead = false;

private:
    Contexts* _contexts = nullptr;
};

/// Carries out the abductor's threat, and lets go of the pair when it falls.
class EnemyAbductorAnimationBehaviour final : public EntityView,
                                              public IKillHostageListener,
                                              public IDeadListener,
                                              public IGrabbedListener {
public:
    void OnKillHostage(GameEntity&) override;
    void OnDead(GameEntity&) override { LetGo(); }
    void OnGrabbed(GameEntity&) override { LetGo(); }

private:
    void OnLinked(GameEntity& entity) override;
    void LetGo();

    Ref<Animator> _animator;
    Ref<AbductorAndHostageBehaviour> _pair;
};

/// Keeps its object facing the camera, as a sign does.
class AimAtCameraBehaviour final : public Behaviour {
public:
    static void Describe(Description<AimAtCameraBehaviour>& type);

    void OnStart() override;
    void OnLateFrame() override;

private:
    Contexts* _contexts = nullptr;
    Ref<Transform> _camera;
};

}  // namespace Pevrane
