/*
 * Turns a key press into a click on a UI button. The frame step records the press in a flag that
 * all hardware buttons share, and the late step lets the first eligible button take it.
 */
#include "common/gui/windows/hardware_button.h"

#include "common/gui/windows/window.h"
#include "engine/canvas/button.h"
#include "engine/scene/runtime.h"

namespace Pevrane::Common {
namespace {

/// What all hardware buttons share.
struct HardwareKeys {
    bool active = true;
    bool pressed = false;  ///< a press that nobody has taken yet
};

HardwareKeys& Keys() {
    return Runtime::Current().Get<HardwareKeys>();
}

}  // namespace

void HardwareButton::Describe(Description<HardwareButton>& type) {
    type.Field("buttonKeycode", &HardwareButton::_buttonKeycode);
}

bool HardwareButton::IsActive() {
    return Keys().active;
}

void HardwareButton::SetIsActive(bool active) {
    Keys().active = active;
}

void HardwareButton::OnCreate() {
    _window = Object().FindInParents<Window>();
    Keys().pressed = false;
}

void HardwareButton::OnFrame() {
    Keys().pressed = IsActive() && GetRuntime().Input().KeyWentDown(_buttonKeycode);
}

void HardwareButton::OnLateFrame() {
    // A button in a closed window leaves the press for the next one; a button without a window can
    // take it.
    if (!Keys().pressed || (_window && !_window->IsActive())) return;
    // Cleared before the click, so that buttons whose late step follows find nothing.
    Keys().pressed = false;
    Clicked();
}

void HardwareButton::Clicked() {
    if (Object().Find<Button>()) Submit(Object());
}

void ModalHardwareButton::Describe(Description<ModalHardwareButton>& type) {
    type.Base<HardwareButton>();
    type.ExecutionOrder(-1);
}

}  // namespace Pevrane::Common
