/*
 * Three ways into a game state: by itself after a delay in the main menu, by a button click, or by
 * a touch on the play surface. Each goes through GameStateService::SetState. The automatic start
 * also listens to the state, so it retires when play begins by another route.
 */
#include "core/state/state_controls.h"

#include "core/state/game_state_service.h"
#include "engine/canvas/button.h"

namespace Pevrane {

void AutoStartGameBehaviour::Describe(Description<AutoStartGameBehaviour>& type) {
    type.Field("delay", &AutoStartGameBehaviour::delay).AtLeast(0);
    type.Inject(&AutoStartGameBehaviour::Init);
}

void AutoStartGameBehaviour::Init(Contexts& contexts, GameStateService& service) {
    if (!Object().IsActive()) return;
    _service = &service;
    _listener.Renew(contexts.meta).AddAnyGameStateListener(this);
    // The listener tells of later changes only, so a main menu that is already showing has to be
    // handled here.
    Handle(service.CurrentState());
}

void AutoStartGameBehaviour::Handle(GameState state) {
    if (state == GameState::MainMenu) Start(StartLater());
    if (state == GameState::Gameplay) Retire();
}

Routine AutoStartGameBehaviour::StartLater() {
    co_await Seconds(delay);
    // Without a listener, Retire has already run because play began during the delay. Setting
    // Gameplay again would count as leaving and entering it.
    if (!_listener) co_return;
    _service->SetState(GameState::Gameplay);
    Retire();
}

void AutoStartGameBehaviour::Retire() {
    _listener.Destroy();
    Object().Destroy();
}

void GameStateButton::Describe(Description<GameStateButton>& type) {
    type.Field("dstState", &GameStateButton::dstState);
    type.Inject(&GameStateButton::_service).Optional();
}

void GameStateButton::OnCreate() {
    Object().Get<Button>().onClick.Add(this, &GameStateButton::Click);
}

void GameStateButton::Click() {
    if (_service && _service->CurrentState() != dstState) _service->SetState(dstState);
}

void PlayGameButton::Describe(Description<PlayGameButton>& type) {
    type.Field("gamePlayParent", &PlayGameButton::gamePlayParent).Required();
    type.Inject(&PlayGameButton::_service);
}

void PlayGameButton::OnCreate() {
    for (Behaviour* behaviour : gamePlayParent->Object().FindAllInChildren<Behaviour>()) {
        // This button may itself lie under gamePlayParent. Kept in the list, it would forward each
        // touch to itself without end.
        if (behaviour != this) _surface.emplace_back(behaviour);
    }
}

void PlayGameButton::OnPointerDown(const PointerEvent& event) {
    // The state changes before the touch is forwarded, so the surface handles it as part of play.
    if (_service->CurrentState() != GameState::Gameplay) _service->SetState(GameState::Gameplay);
    Forward(&IPointerDownHandler::OnPointerDown, event);
}

}  // namespace Pevrane
