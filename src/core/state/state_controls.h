#pragma once

#include "core/entities/listener_entity.h"
#include "engine/canvas/pointer.h"
#include "engine/scene/behaviour.h"

namespace Pevrane {

class GameStateService;

/// Starts play by itself, once: it destroys its object as soon as play has begun.
class AutoStartGameBehaviour final : public Behaviour, public IAnyGameStateListener {
public:
    static void Describe(Description<AutoStartGameBehaviour>& type);

    void OnAnyGameState(MetaEntity&, GameState current, GameState) override { Handle(current); }
    void OnDisable() override { StopRoutines(); }

    float delay = 0.2f;  ///< scaled seconds in the main menu

private:
    void Init(Contexts& contexts, GameStateService& service);
    void Handle(GameState state);
    Routine StartLater();
    void Retire();

    GameStateService* _service = nullptr;
    MetaListener _listener;
};

/// Lets the Button beside it enter a state.
class GameStateButton final : public Behaviour {
public:
    static void Describe(Description<GameStateButton>& type);

    void OnCreate() override;

    GameState dstState = GameState::None;

private:
    void Click();

    GameStateService* _service = nullptr;
};

/// Starts play at a touch, and passes that touch on to the play surface, so that it already counts there.
class PlayGameButton final : public Behaviour,
                             public IPointerDownHandler,
                             public IDragHandler,
                             public IPointerUpHandler {
public:
    static void Describe(Description<PlayGameButton>& type);

    void OnCreate() override;
    void OnPointerDown(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override { Forward(&IDragHandler::OnDrag, event); }
    void OnPointerUp(const PointerEvent& event) override { Forward(&IPointerUpHandler::OnPointerUp, event); }

    Ref<Transform> gamePlayParent;

private:
    template <class Handler>
    void Forward(void (Handler::*handle)(const PointerEvent&), const PointerEvent& event) {
        for (const Ref<Behaviour>& behaviour : _surface) {
            if (const auto handler = behaviour.As<Handler>()) (*handler.*handle)(event);
        }
    }

    GameStateService* _service = nullptr;
    std::vector<Ref<Behaviour>> _surface;
};

}  // namespace Pevrane
