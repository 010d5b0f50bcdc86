#pragma once

#include "engine/canvas/pointer.h"
#include "engine/canvas/rect_transform.h"
#include "engine/scene/wired_event.h"

namespace Engine {

/// Lets the finger and the wheel move its content within the content's parent, which is the viewport. It glides on
/// after a fling and springs back from beyond the ends. Content that is too short rests at the top left.
class ScrollView : public Behaviour, public IPointerDownHandler, public IDragHandler, public IScrollHandler {
public:
    static void Describe(Description<ScrollView>& type);

    RectTransform& Content() const { return *_content; }

    void OnLateFrame() override;
    void OnDisable() override;
    void OnPointerDown(const PointerEvent&) override { _velocity = {}; }
    void OnDrag(const PointerEvent& event) override;
    void OnDragEnd(const PointerEvent&) override { _dragging = false; }
    void OnScroll(const PointerEvent& event) override;

    /// Raised with the content's anchored position in each frame in which that has changed.
    WiredEvent<Vector2> onValueChanged;

private:
    Vector2 FreeAxes() const { return {_horizontal, _vertical}; }
    /// The move that would bring the content back within its ends.
    Vector2 WayBack() const;
    void Move(Vector2 by);
    void Glide(float seconds);

    Ref<RectTransform> _content;
    bool _horizontal = false;
    bool _vertical = true;
    float _friction = 3;  ///< per second
    bool _dragging = false;
    Vector2 _velocity;
    Vector2 _lastPosition;
};

}  // namespace Engine
