#pragma once

#include "core/entities/listener_entity.h"
#include "engine/canvas/slider.h"
#include "engine/scene/wired_event.h"

namespace Engine {
class CanvasGroup;
}

namespace Pevrane {

/// Hands each level's boss to the view once play begins, if the level has one.
class BossStageView : public Behaviour, public IAnyGameStateListener {
public:
    void Init(Contexts& contexts);
    void OnAnyGameState(MetaEntity&, GameState current, GameState) final;

protected:
    virtual void OnPlayBegan() {}
    virtual void OnBossFound(GameEntity& boss) = 0;

private:
    MetaListener _stateListener;
    Contexts* _contexts = nullptr;
};

/// Shows the boss's health from the moment it attacks, as a share of what it had when play began.
class BossHealthBar final : public BossStageView, public IAggroListener, public IHealthListener {
public:
    static void Describe(Description<BossHealthBar>& type);

    void OnCreate() override;
    void OnAggro(GameEntity&) override;
    void OnHealth(GameEntity&, float value) override;

    Ref<Slider> slider;

private:
    void OnPlayBegan() override;
    void OnBossFound(GameEntity& boss) override;

    Ref<CanvasGroup> _group;
    float _maxHP = 1;
};

/// Switches its object off while the boss fights; it is on again at the start of every level.
class DisableOnBoss final : public BossStageView, public IAggroListener {
public:
    static void Describe(Description<DisableOnBoss>& type);

    void OnAggro(GameEntity&) override { disableOnBoss->SetActive(false); }

    Ref<SceneObject> disableOnBoss;

private:
    void OnPlayBegan() override { disableOnBoss->SetActive(true); }
    void OnBossFound(GameEntity& boss) override;
};

/// Slides its two leaves open when the boss dies, once.
class DoorBossBehaviour final : public BossStageView, public IDeadListener {
public:
    static void Describe(Description<DoorBossBehaviour>& type);

    void OnDead(GameEntity&) override;

    Ref<Transform> door1;
    Ref<Transform> door2;
    Vector3 doorOpenPosition1;  ///< local
    Vector3 doorOpenPosition2;
    float animTime = 1;  ///< seconds
    WiredEvent<> opening;

private:
    void OnBossFound(GameEntity& boss) override { boss.AddDeadListener(this); }
};

}  // namespace Pevrane
