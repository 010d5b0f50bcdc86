/*
 * Holds an on/off state and shows it by activating one of two optional objects.
 */
#include "engine/canvas/toggle.h"

namespace Engine {

void Toggle::Describe(Description<Toggle>& type) {
    type.Base<Widget>();
    type.Field("isOn", &Toggle::_on);
    type.Field("whenOn", &Toggle::_whenOn);
    type.Field("whenOff", &Toggle::_whenOff);
    type.Field("onValueChanged", &Toggle::onValueChanged);
    type.Method("SetOn", &Toggle::SetOn);
}

void Toggle::SetOn(bool on) {
    // Setting the same value again raises no event. After a real change the objects are switched
    // first, so listeners find them up to date.
    if (on == _on) return;
    _on = on;
    Show();
    onValueChanged.Raise(on);
}

void Toggle::Show() {
    if (_whenOn) _whenOn->SetActive(_on);
    if (_whenOff) _whenOff->SetActive(!_on);
}

}  // namespace Engine
