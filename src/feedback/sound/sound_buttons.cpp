/*
 * Connects canvas buttons to the sound. ButtonSound plays a clip on a click, while
 * ToggleSoundButton steps the two switches in SoundConfig through three states, shows the result
 * and saves it. Clicks reach Toggle only between OnEnable and OnDisable, and Init must have found
 * the button before the first OnEnable.
 */
#include "feedback/sound/sound_buttons.h"

#include "engine/audio/audio_clip.h"
#include "engine/canvas/button.h"
#include "engine/canvas/image.h"
#include "feedback/sound/sound_service.h"
#include "feedback/sound/sound_settings.h"

namespace Pevrane {

void Describe(EnumDescription<ButtonSound::ButtonSoundType>& type) {
    // The names stand in the order of the enumerators.
    type.Values({"Normal", "Purchase"});
}

void ButtonSound::Describe(Description<ButtonSound>& type) {
    type.Field("type", &ButtonSound::type);
    type.Inject(&ButtonSound::_sounds);
    type.Inject(&ButtonSound::_config);
}

void ButtonSound::OnCreate() {
    Object().Get<Button>().onClick.Add(this, &ButtonSound::Play);
}

void ButtonSound::Play() {
    _sounds->PlayClip(type == ButtonSoundType::Purchase ? _config->purchase : _config->buttonClick);
}

void ToggleSoundButton::Describe(Description<ToggleSoundButton>& type) {
    type.Field("onColor", &ToggleSoundButton::onColor);
    type.Field("mediumColor", &ToggleSoundButton::mediumColor);
    type.Field("offColor", &ToggleSoundButton::offColor);
    type.Field("icon", &ToggleSoundButton::icon);
    type.Field("onSprite", &ToggleSoundButton::onSprite);
    type.Field("mediumSprite", &ToggleSoundButton::mediumSprite);
    type.Field("offSprite", &ToggleSoundButton::offSprite);
    type.Inject(&ToggleSoundButton::_sounds);
    type.Inject(&ToggleSoundButton::_config);
    type.Inject(&ToggleSoundButton::_storage);
    type.Inject(&ToggleSoundButton::Init);
}

void ToggleSoundButton::Init() {
    _button = Object().FindInChildren<Button>();
    if (!_button) throw Error("there is no Button on or below the object");
    ShowState();
}

void ToggleSoundButton::OnEnable() {
    _button->onClick.Add(this, &ToggleSoundButton::Toggle);
}

void ToggleSoundButton::OnDisable() {
    // There is no button when Init has thrown or has not run, and then nothing was added.
    if (_button) _button->onClick.Remove(this);
}

// As (enabled, musicEnabled), the steps are (true, true), (true, false), (false, true) and back to
// the first.
void ToggleSoundButton::Toggle() {
    if (!_config->musicEnabled) {
        _config->enabled = false;
        _config->musicEnabled = true;
        _sounds->Stop(_config->gameMusic);
    } else if (_config->enabled) {
        _config->musicEnabled = false;
        _sounds->Stop(_config->gameMusic);
    } else {
        // SoundService refuses to start anything while enabled is false, so the switch has to go
        // on before PlayLoop is called.
        _config->enabled = true;
        _sounds->PlayLoop(_config->gameMusic);
    }
    ShowState();
    SaveSoundSettings(*_config, *_storage);
}

// Tests musicEnabled first, as Toggle does, so enabled counts only while that is true. The two
// methods have to agree on this order, or the button would show one state and leave another.
void ToggleSoundButton::ShowState() {
    if (!_config->musicEnabled) {
        Show(mediumColor, mediumSprite);
    } else if (_config->enabled) {
        Show(onColor, onSprite);
    } else {
        Show(offColor, offSprite);
    }
}

void ToggleSoundButton::Show(Color color, Ref<Sprite> sprite) {
    _button->Object().Get<Image>().SetColor(color);
    if (icon) icon->SetSprite(sprite);
}

}  // namespace Pevrane
