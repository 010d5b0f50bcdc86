/*
 * Connects toggles of the cheat menu to things in the running game: the interface's opacity, the
 * hands, the joystick and the music. Each behaviour subscribes its OnToggled to its own toggle and
 * applies the new value at once. For the three that hide something, an on toggle means hidden, so
 * the value is inverted on its way out; for the music, on means playing.
 */
#include "dev_tools/cheat_menu/switch_panels.h"

#include "engine/canvas/canvas.h"
#include "engine/canvas/toggle.h"
#include "feedback/sound/sound_service.h"
#include "player/presentation/hands.h"

namespace Pevrane {

void CheatMenuHideCanvasGroup::Describe(Description<CheatMenuHideCanvasGroup>& type) {
    type.Field("gameCanvasGroup", &CheatMenuHideCanvasGroup::gameCanvasGroup).Required();
    type.Field("toggle", &CheatMenuHideCanvasGroup::toggle).Required();
}

void CheatMenuHideCanvasGroup::OnStart() {
    toggle->onValueChanged.Add(this, &CheatMenuHideCanvasGroup::OnToggled);
}

void CheatMenuHideCanvasGroup::OnToggled(bool hidden) {
    // Only the opacity changes; the group's object stays active.
    gameCanvasGroup->SetAlpha(hidden ? 0 : 1);
}

void CheatMenuHideHands::Describe(Description<CheatMenuHideHands>& type) {
    type.Field("toggle", &CheatMenuHideHands::toggle).Required();
}

void CheatMenuHideHands::OnStart() {
    // Inactive objects are searched too, so hands that are switched off at this moment are still
    // found.
    hands = GetRuntime().Scenes().Find<HandsAnimationBehaviour>(Inactive::Include);
    toggle->onValueChanged.Add(this, &CheatMenuHideHands::OnToggled);
}

void CheatMenuHideHands::OnToggled(bool hidden) {
    // The hands may not have existed at OnStart, so an empty reference is looked up again. If
    // there are still none, the toggle has no effect.
    if (!hands) hands = GetRuntime().Scenes().Find<HandsAnimationBehaviour>(Inactive::Include);
    if (hands) hands->Object().SetActive(!hidden);
}

void CheatMenuHideJoy::Describe(Description<CheatMenuHideJoy>& type) {
    type.Field("gameGroup", &CheatMenuHideJoy::gameGroup).Required();
    type.Field("toggle", &CheatMenuHideJoy::toggle).Required();
}

void CheatMenuHideJoy::OnStart() {
    toggle->onValueChanged.Add(this, &CheatMenuHideJoy::OnToggled);
}

void CheatMenuHideJoy::OnToggled(bool hidden) {
    gameGroup->SetEnabled(!hidden);
}

void CheatMenuSound::Describe(Description<CheatMenuSound>& type) {
    type.Field("toggle", &CheatMenuSound::toggle).Required();
    type.Inject(&CheatMenuSound::Init);
}

void CheatMenuSound::Init(SoundConfig& soundConfig, SoundService& soundService) {
    _soundConfig = &soundConfig;
    _soundService = &soundService;
    // The toggle takes the configured state before the listener is added, so setting it here
    // cannot reach OnToggled and start or stop the music.
    toggle->SetOn(soundConfig.musicEnabled);
    toggle->onValueChanged.Add(this, &CheatMenuSound::OnToggled);
}

void CheatMenuSound::OnToggled(bool on) {
    _soundConfig->musicEnabled = on;
    if (on) {
        _soundService->PlayLoop(_soundConfig->gameMusic);
    } else {
        _soundService->Stop(_soundConfig->gameMusic);
    }
}

}  // namespace Pevrane
