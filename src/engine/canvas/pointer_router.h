#pragma once

#include "engine/canvas/widget.h"

namespace Engine {

/// Turns the frame's input into pointer events, and knows which widget has the focus.
class PointerRouter final : public Referable {
public:
    explicit PointerRouter(Runtime& runtime);

    void SetFocus(Widget* widget);

private:
    void Update();
    void Press(Vector2 pixel);
    void Move(Vector2 pixel);
    void Release(Vector2 pixel);
    void EndPress(const PointerEvent& event, bool isClick);
    void Scroll(Vector2 notches);
    /// Tells the pressed object that the press is over, and gives that object.
    Ref<SceneObject> LetGo(const PointerEvent& event);
    PointerEvent EventAt(Vector2 pixel) const { return {pixel, pixel - _lastPosition, _pressPosition}; }

    Runtime& _runtime;
    Ref<SceneObject> _pressed;
    Ref<SceneObject> _dragged;
    Ref<Widget> _focus;
    Vector2 _pressPosition;
    Vector2 _lastPosition;
    bool _dragging = false;
};

}  // namespace Engine
