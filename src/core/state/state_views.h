#pragma once

#include "core/entities/listener_entity.h"
#include "engine/scene/behaviour.h"

namespace Engine {
class ParticleSystem;
class TweenPlayer;
}  // namespace Engine

namespace Pevrane {

/// Base of the views that switch an object by whether the new game state is among theirs.
class SwitchOnGameState : public Behaviour, public IAnyGameStateListener {
public:
    static void Describe(Description<SwitchOnGameState>& type);

    void OnAnyGameState(MetaEntity&, GameState current, GameState) override;

    std::vector<GameState> states;
    float delay = 0;  ///< scaled seconds, on entering one of the states only

private:
    void Init(Contexts& contexts) { _listener.Renew(contexts.meta).AddAnyGameStateListener(this); }
    Routine SwitchLater();
    virtual void Switch(bool inStates) = 0;

    MetaListener _listener;
};

class EnableOnGameState final : public SwitchOnGameState {
public:
    static void Describe(Description<EnableOnGameState>& type);

    Ref<SceneObject> toEnable;

private:
    void Switch(bool inStates) override { toEnable->SetActive(inStates); }
};

class DisableOnGameState final : public SwitchOnGameState {
public:
    static void Describe(Description<DisableOnGameState>& type);

    Ref<SceneObject> toDisable;

private:
    void Switch(bool inStates) override { toDisable->SetActive(!inStates); }
};

/// Opens the Window beside it on entering its state. Other states leave that as it is.
class GameStateWindow final : public Behaviour, public IAnyGameStateListener {
public:
    static void Describe(Description<GameStateWindow>& type);

    void OnStart() override;
    void OnAnyGameState(MetaEntity&, GameState current, GameState) override;

    GameState state = GameState::None;

private:
    Contexts* _contexts = nullptr;
    MetaListener _listener;
};

/// Opens the Window beside it when a level ends with its result.
class GameResultWindow final : public Behaviour, public IAnyGameResultListener {
public:
    static void Describe(Description<GameResultWindow>& type);

    void OnStart() override;
    void OnAnyGameResult(MetaEntity&, GameResult value) override;

    GameResult result = GameResult::None;

private:
    Contexts* _contexts = nullptr;
    MetaListener _listener;
};

/// Base of the views that show whether the last level was perfect. That is forgotten when play begins.
class PerfectView : public Behaviour, public IAnyPerfectLevelListener, public IAnyGameStateListener {
public:
    static void Describe(Description<PerfectView>& type);

    void OnAnyPerfectLevel(MetaEntity&) override { Show(true); }
    void OnAnyGameState(MetaEntity&, GameState current, GameState) override;

private:
    void Init(Contexts& contexts);
    virtual void Show(bool perfect) = 0;

    MetaListener _listener;
};

class EnableOnPerfectBehaviour final : public PerfectView {
    void Show(bool perfect) override { Object().SetActive(perfect); }
};

/// The plain praise, which gives way to the perfect one.
class SuccessLabel final : public PerfectView {
    void Show(bool perfect) override { Object().SetActive(!perfect); }
};

/// Shows the CanvasGroup beside it, with a flourish, and again once the skin progress panel has made way for it.
class PerfectWindow final : public PerfectView {
public:
    static void Describe(Description<PerfectWindow>& type);

    std::vector<Ref<TweenPlayer>> tweens;
    Ref<ParticleSystem> particle;

private:
    void Listen();
    void Show(bool perfect) override;
    void OnSkinWindowClosed();

    bool _wasPerfect = false;
};

}  // namespace Pevrane
