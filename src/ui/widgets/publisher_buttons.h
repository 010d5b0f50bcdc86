/*
 * Hands a press or click on an object to UlvoroDunmo's static calls; ToggleCrossPromo alone keeps
 * state, to know which of two calls comes next.
 */
#pragma once

#include "engine/canvas/pointer.h"
#include "engine/scene/behaviour.h"
#include "publisher/ulvoro_dunmo.h"

namespace Pevrane {

class PrivacyPolicyButton final : public Behaviour, public IPointerDownHandler {
public:
    void OnPointerDown(const PointerEvent&) override { UlvoroDunmo::ShowGDPRSettings(); }
};

/// Shows or hides the cross-promotion when it is clicked.
class SwitchCrossPromo final : public Behaviour, public IPointerClickHandler {
public:
    static void Describe(Description<SwitchCrossPromo>& type) { type.Field("enable", &SwitchCrossPromo::enable); }

    void OnPointerClick(const PointerEvent&) override {
        enable ? UlvoroDunmo::ShowCrossPromo() : UlvoroDunmo::HideCrossPromo();
    }

    bool enable = false;
};

/// Hides and shows the cross-promotion by turns when it is clicked.
class ToggleCrossPromo final : public Behaviour, public IPointerClickHandler {
public:
    static void Describe(Description<ToggleCrossPromo>& type) {
        type.Field("startsEnabled", &ToggleCrossPromo::startsEnabled);
        type.Method("Toggle", &ToggleCrossPromo::Toggle);
    }

    // Records the assumed state only; nothing is shown or hidden until the first toggle.
    void OnCreate() override { _isOn = startsEnabled; }
    void OnPointerClick(const PointerEvent&) override { Toggle(); }

    // Flips the flag before acting on it, so with `startsEnabled` true the first call hides and
    // the second shows. A show or hide made through SwitchCrossPromo does not change the flag.
    void Toggle() {
        _isOn = !_isOn;
        _isOn ? UlvoroDunmo::ShowCrossPromo() : UlvoroDunmo::HideCrossPromo();
    }

    bool startsEnabled = true;

private:
    bool _isOn = true;
};

}  // namespace Pevrane
