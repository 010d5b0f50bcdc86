/*
 * Switches vibration from a menu button. Init finds the button and shows the stored state; each
 * click flips the stored value, saves it, copies it to the meta flag that the haptic services
 * read, and recolours the button.
 */
#include "feedback/haptics/toggle_haptic_button.h"

#include "common/storage/storage_service.h"
#include "engine/canvas/button.h"
#include "engine/canvas/image.h"
#include "feedback/haptics/haptic_settings.h"
#include "generated/contexts.h"

namespace Pevrane {

void ToggleHapticButton::Describe(Description<ToggleHapticButton>& type) {
    type.Field("onColor", &ToggleHapticButton::onColor);
    type.Field("offColor", &ToggleHapticButton::offColor);
    type.Inject(&ToggleHapticButton::Init);
}

void ToggleHapticButton::Init(Contexts& contexts, Common::IStorageService& storage) {
    _contexts = &contexts;
    _storage = &storage;
    _button = Object().FindInChildren<Button>();
    if (!_button) throw Error("there is no Button on or below the object");
    Show(_storage->GetBool(HapticKeys::disabled));
}

// The handler comes back with every enabling, so that a menu that was hidden and shown again still switches.
void ToggleHapticButton::OnEnable() {
    if (_button) _button->onClick.Add(this, &ToggleHapticButton::Toggle);
}

void ToggleHapticButton::OnDisable() {
    // Pairs with the Add in OnEnable. A handler left behind could run twice on one click and flip
    // the switch back.
    if (_button) _button->onClick.Remove(this);
}

void ToggleHapticButton::Toggle() {
    // The stored value decides, not the meta flag, which only follows it.
    const bool disabled = !_storage->GetBool(HapticKeys::disabled);
    _storage->SetBool(HapticKeys::disabled, disabled);
    _storage->SaveImmiediate();
    _contexts->meta.isHapticDisabled(disabled);
    Show(disabled);
}

void ToggleHapticButton::Show(bool disabled) {
    // A button without an Image on its own object still switches; it just shows no colour.
    if (auto* image = _button->Object().Find<Image>()) image->SetColor(disabled ? offColor : onColor);
}

}  // namespace Pevrane
