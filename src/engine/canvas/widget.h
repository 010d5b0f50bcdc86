#pragma once

#include "engine/canvas/pointer.h"
#include "engine/scene/behaviour.h"

namespace Engine {

/// A control. It squashes while it is pressed and turns grey while it is switched off. Both happen only in the
/// drawing, so its transform and its colours stay free for tweens.
class Widget : public Behaviour, public IPointerDownHandler, public IPointerUpHandler {
public:
    static void Describe(Description<Widget>& type);

    /// Its own switch.
    bool Interactable() const { return _interactable; }
    void SetInteractable(bool interactable) { _interactable = interactable; }
    /// Whether it is live and interactable, and so are all groups around it.
    bool Responds() const;
    /// False for one that is switched off because it only shows something, as a health bar does.
    bool GreysOut() const { return _greysOut; }
    bool IsPressed() const { return _pressed; }
    /// The scale at which it is drawn now.
    Vector2 Squash() const;

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnDisable() override;
    /// After `TakeFocus`, when something outside it is pressed or another widget takes the focus.
    virtual void OnFocusLost() {}

protected:
    explicit Widget(float squash = 0) : _squash(squash) {}

    void TakeFocus();

private:
    void SetPressed(bool pressed);
    float Depth() const;

    bool _interactable = true;
    bool _greysOut = true;
    float _squash;  ///< the share of its height that it loses when pressed
    bool _pressed = false;
    float _changedAt = 0;
    float _depthAtChange = 0;
};

/// A widget that does one thing when it is clicked or submitted.
class ClickableWidget : public Widget, public IPointerClickHandler, public ISubmitHandler {
public:
    void OnPointerClick(const PointerEvent&) override { OnSubmit(); }
    void OnSubmit() override {
        if (Responds()) Activate();
    }

protected:
    ClickableWidget() : Widget(0.1f) {}

    virtual void Activate() = 0;
};

}  // namespace Engine
