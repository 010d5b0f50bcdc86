/*
 * A button that toggles the pause and an object that is switched by it. The button changes the
 * pause through PauseService but draws its sprite from the flag each frame. PauseBlend reads the
 * flag from the game context, on pause events and on every state change.
 */
#include "core/time/pause_views.h"

#include "core/state/game_state.h"
#include "core/time/pause_service.h"
#include "engine/canvas/button.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/image.h"

namespace Pevrane {

void PauseButton::Describe(Description<PauseButton>& type) {
    type.Field("playSprite", &PauseButton::playSprite).Required();
    type.Inject(&PauseButton::Init);
}

void PauseButton::Init(Contexts& contexts, PauseService& pauseService) {
    _contexts = &contexts;
    _pauseService = &pauseService;
    _image = &Object().Get<Image>();
    // The sprite the Image starts with is the one for running play. It has to be kept before
    // OnFrame first replaces it.
    _pauseSprite = _image->GetSprite();
    Object().Get<Button>().onClick.Add(this, &PauseButton::Click);
    _listener.Renew(contexts.meta).AddAnyGameStateListener(this);
}

// Others pause and resume too, so the sprite follows the flag and not the clicks.
void PauseButton::OnFrame() {
    _image->SetSprite(_pauseService->IsPaused() ? playSprite : _pauseSprite);
}

void PauseButton::OnAnyGameState(MetaEntity&, GameState current, GameState) {
    Object().Get<CanvasGroup>().SetAlpha(current == GameState::Gameplay ? 1 : 0);
}

void PauseButton::Click() {
    // Outside play only the alpha changes, so the click has to check the state itself.
    if (IsGameplay(*_contexts)) _pauseService->SetPause(!_pauseService->IsPaused());
}

void PauseBlend::Describe(Description<PauseBlend>& type) {
    type.Field("enable", &PauseBlend::enable);
    type.Inject(&PauseBlend::Init);
}

void PauseBlend::Init(Contexts& contexts) {
    _contexts = &contexts;
    _stateListener.Renew(contexts.meta).AddAnyGameStateListener(this);
    // The pause listener does not exist until the first state change, so the object is set from
    // the present flag here.
    Refresh();
}

void PauseBlend::OnAnyGameState(MetaEntity&, GameState, GameState) {
    // Entities of the game context go with the level, so this listener is made anew at each state
    // change.
    _pauseListener.Renew(_contexts->game).AddAnyPausedListener(this);
    _pauseListener->AddAnyPausedRemovedListener(this);
    Refresh();
}

}  // namespace Pevrane
