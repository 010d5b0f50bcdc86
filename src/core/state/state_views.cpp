/*
 * Views that follow the game state, the level's result or a perfect level. Each subscribes through
 * its own MetaListener and turns what it hears into showing or hiding something: an object, a
 * Window or a CanvasGroup. Listeners hear only of later changes, so the two window classes also
 * compare the present value when they start. The perfect views share one base, which shows on a
 * perfect level and resets when play begins.
 */
#include "core/state/state_views.h"

#include "common/gui/windows/window.h"
#include "common/utilities/canvas_extensions.h"
#include "core/state/game_state.h"
#include "core/state/result_popups.h"
#include "engine/particles/particle_system.h"
#include "engine/tween/tween_player.h"

namespace Pevrane {

void SwitchOnGameState::Describe(Description<SwitchOnGameState>& type) {
    type.Field("states", &SwitchOnGameState::states);
    type.Field("delay", &SwitchOnGameState::delay).AtLeast(0);
    type.Inject(&SwitchOnGameState::Init);
}

void SwitchOnGameState::OnAnyGameState(MetaEntity&, GameState current, GameState) {
    // With a delay of 0.5 and only GameOver listed, entering GameOver calls Switch(true) half a
    // second later, while entering MainMenu calls Switch(false) at once. An empty list gives
    // Switch(false) for every state.
    const bool inStates = std::ranges::count(states, current) > 0;
    if (inStates && delay > 0) {
        Start(SwitchLater());
    } else {
        Switch(inStates);
    }
}

Routine SwitchOnGameState::SwitchLater() {
    co_await Seconds(delay);
    Switch(true);
}

void EnableOnGameState::Describe(Description<EnableOnGameState>& type) {
    type.Base<SwitchOnGameState>();
    type.Field("toEnable", &EnableOnGameState::toEnable).Required();
}

void DisableOnGameState::Describe(Description<DisableOnGameState>& type) {
    type.Base<SwitchOnGameState>();
    type.Field("toDisable", &DisableOnGameState::toDisable).Required();
}

void GameStateWindow::Describe(Description<GameStateWindow>& type) {
    type.Field("state", &GameStateWindow::state);
    type.Inject(&GameStateWindow::_contexts).Optional();
}

void GameStateWindow::OnStart() {
    if (!_contexts) return;
    _listener.Renew(_contexts->meta).AddAnyGameStateListener(this);
    // A window that starts out open in another state is closed here. Before any state is set, it
    // stays as it is.
    if (_contexts->meta.hasGameState() && StateOf(*_contexts) != state) Object().Get<Common::Window>().Close();
}

void GameStateWindow::OnAnyGameState(MetaEntity&, GameState current, GameState) {
    if (current == state) Object().Get<Common::Window>().Open();
}

void GameResultWindow::Describe(Description<GameResultWindow>& type) {
    type.Field("result", &GameResultWindow::result);
    type.Inject(&GameResultWindow::_contexts).Optional();
}

void GameResultWindow::OnStart() {
    if (!_contexts) return;
    _listener.Renew(_contexts->meta).AddAnyGameResultListener(this);
    // As with the state, a missing result leaves the window alone, and only a differing one closes
    // it.
    if (_contexts->meta.hasGameResult() && ResultOf(*_contexts) != result) Object().Get<Common::Window>().Close();
}

void GameResultWindow::OnAnyGameResult(MetaEntity&, GameResult value) {
    if (value == result) Object().Get<Common::Window>().Open();
}

void PerfectView::Describe(Description<PerfectView>& type) {
    type.Inject(&PerfectView::Init);
}

void PerfectView::Init(Contexts& contexts) {
    _listener.Renew(contexts.meta).AddAnyPerfectLevelListener(this);
    // Both subscriptions sit on the one listener that Renew has just made, so this line has to
    // come second.
    _listener->AddAnyGameStateListener(this);
}

void PerfectView::OnAnyGameState(MetaEntity&, GameState current, GameState) {
    if (current == GameState::Gameplay) Show(false);
}

void PerfectWindow::Describe(Description<PerfectWindow>& type) {
    type.Base<PerfectView>();
    type.Field("tweens", &PerfectWindow::tweens);
    type.Field("particle", &PerfectWindow::particle);
    type.Inject(&PerfectWindow::Listen);
}

void PerfectWindow::Listen() {
    SkinWindowClosedEvent().Add(this, &PerfectWindow::OnSkinWindowClosed);
}

void PerfectWindow::OnSkinWindowClosed() {
    // Showing again replays the tweens and particles from the start, now that the panel is gone.
    // Once play has begun, _wasPerfect is false and the window stays hidden.
    if (_wasPerfect) Show(true);
}

void PerfectWindow::Show(bool perfect) {
    // Remembered because the closing panel's event does not say whether the level was perfect.
    _wasPerfect = perfect;
    Common::CanvasGroupExtensions::SetActive(Object().Get<CanvasGroup>(), perfect);
    if (!perfect) return;
    for (const Ref<TweenPlayer>& tween : tweens) tween->Restart();
    if (particle) particle->Play();
}

}  // namespace Pevrane
