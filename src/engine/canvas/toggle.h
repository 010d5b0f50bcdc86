#pragma once

#include "engine/canvas/widget.h"
#include "engine/scene/wired_event.h"

namespace Engine {

class Toggle : public ClickableWidget {
public:
    static void Describe(Description<Toggle>& type);

    bool IsOn() const { return _on; }
    void SetOn(bool on);

    void OnEnable() override { Show(); }

    /// Raised for every change, whether the player or the code makes it.
    WiredEvent<bool> onValueChanged;

private:
    void Activate() override { SetOn(!_on); }
    void Show();

    bool _on = false;
    Ref<SceneObject> _whenOn;
    Ref<SceneObject> _whenOff;
};

}  // namespace Engine
