#pragma once

#include "engine/platform/input.h"
#include "engine/scene/behaviour.h"
#include "generated/engine_names.h"

namespace Pevrane::Common {

class Window;

/// Lets a key press the button on its object. Of those that are enabled and not in a closed window, only the first
/// takes the press.
class HardwareButton : public Behaviour {
public:
    static void Describe(Description<HardwareButton>& type);

    /// While this is off, none notices its key.
    static bool IsActive();
    static void SetIsActive(bool active);

    void OnCreate() override;
    void OnFrame() override;
    void OnLateFrame() override;

protected:
    virtual void Clicked();

    Key _buttonKeycode = Key::Escape;

private:
    Ref<Window> _window;
};

/// The hardware button of a dialog, which comes before those of the screens behind it.
class ModalHardwareButton final : public HardwareButton {
public:
    static void Describe(Description<ModalHardwareButton>& type);
};

}  // namespace Pevrane::Common
