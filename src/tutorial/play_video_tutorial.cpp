/*
 * Plays the clip that belongs to the tutorial's state in a panel and pauses the game meanwhile. A
 * change to Gameplay handles the present state and then listens for further ones. Handle looks the
 * state up in `clips`, starts the player, sets the caption, pauses and shows the panel with its
 * overlay. FinishPlaying undoes this, whether the button or the end of play calls it.
 */
#include "tutorial/play_video_tutorial.h"

#include "common/localization/localize_label.h"
#include "core/time/pause_service.h"
#include "engine/canvas/canvas.h"
#include "engine/video/video_clip.h"
#include "engine/video/video_player.h"
#include "ui/widgets/button_effects.h"

namespace Pevrane {

void TutorialClip::Describe(Description<TutorialClip>& type) {
    type.Field("state", &TutorialClip::state);
    type.Field("clip", &TutorialClip::clip).Required();
    type.Field("text", &TutorialClip::text);
}

void PlayVideoTutorial::Describe(Description<PlayVideoTutorial>& type) {
    type.Field("clips", &PlayVideoTutorial::clips);
    type.Field("player", &PlayVideoTutorial::player).Required();
    type.Field("textLabel", &PlayVideoTutorial::textLabel).Required();
    type.Field("fadeButton", &PlayVideoTutorial::fadeButton).Required();
    type.Field("overlayUI", &PlayVideoTutorial::overlayUI).Required();
    type.Method("FinishPlaying", &PlayVideoTutorial::FinishPlaying);
    type.Inject(&PlayVideoTutorial::Init);
}

void PlayVideoTutorial::Init(Contexts& contexts, PauseService& pause) {
    _contexts = &contexts;
    _pause = &pause;
    _stateListener.Renew(contexts.meta).AddAnyGameStateListener(this);
    Show(Object().Get<CanvasGroup>(), false);
    Show(*overlayUI, false);
}

void PlayVideoTutorial::OnAnyGameState(MetaEntity&, GameState current, GameState) {
    // A level that ends while a clip plays, as from the console, must not stay paused under its results.
    if (current != GameState::Gameplay) {
        // FinishPlaying lifts the pause unconditionally, so it is called only while a clip plays;
        // otherwise each change of state would also end a pause that something else had set.
        if (player->IsPlaying()) FinishPlaying();
        return;
    }
    // A state set before the listener is attached is handled by hand, so that the first step's
    // clip is not missed.
    if (_contexts->game.hasTutorial()) Handle(_contexts->game.tutorial().state);
    _listener.Renew(_contexts->game).AddAnyTutorialListener(this);
}

void PlayVideoTutorial::Handle(TutorialState state) {
    // The panel is hidden before the search, so a state without a clip leaves it hidden.
    Show(Object().Get<CanvasGroup>(), false);
    for (const TutorialClip& clip : clips) {
        // The loop goes on after a match: of two entries for one state, the later sets the clip
        // and caption last.
        if (clip.state != state) continue;
        player->SetClip(clip.clip);
        player->Play();
        textLabel->SetLocalizedText(clip.text);
        textLabel->ChangeText();
        _pause->SetPause(true);
        Show(Object().Get<CanvasGroup>(), true);
        Show(*overlayUI, true);
        fadeButton->ForceFade(true);
    }
}

void PlayVideoTutorial::FinishPlaying() {
    player->Stop();
    Show(Object().Get<CanvasGroup>(), false);
    _pause->SetPause(false);
    Show(*overlayUI, false);
}

// The object stays active and only its canvas group changes. All three values go together, as a
// group with alpha 0 alone could still catch the finger.
void PlayVideoTutorial::Show(CanvasGroup& group, bool shown) {
    group.SetAlpha(shown ? 1 : 0);
    group.SetInteractable(shown);
    group.SetBlocksRaycasts(shown);
}

}  // namespace Pevrane
