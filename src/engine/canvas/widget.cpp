/*
 * Works out how far a control is drawn squashed from its state and the time since that last
 * changed. Pointer events go through SetPressed, which records the depth and the moment of the
 * change; Depth and Squash compute the rest when asked, so nothing has to be updated in between.
 */
#include "engine/canvas/widget.h"

#include "engine/canvas/canvas.h"
#include "engine/canvas/pointer_router.h"
#include "engine/scene/runtime.h"

namespace Engine {
namespace {

constexpr float pressSeconds = 0.06f;
constexpr float reboundSeconds = 0.4f;
constexpr float reboundSwings = 1.25f;

}  // namespace

void Widget::Describe(Description<Widget>& type) {
    type.ExecutionOrder(engineOrder);
    type.Field("interactable", &Widget::_interactable);
    type.Field("greysOut", &Widget::_greysOut);
    type.Field("squash", &Widget::_squash).Range(0, 0.5);
    type.Method("SetInteractable", &Widget::SetInteractable);
}

// Walks from its own object up to the root, and a single group that is switched off is enough to
// silence it.
bool Widget::Responds() const {
    for (const SceneObject* object = &Object(); object; object = object->Parent()) {
        const auto* group = FindLive<CanvasGroup>(*object);
        if (group && !group->Interactable()) return false;
    }
    return _interactable && IsLive();
}

float Widget::Depth() const {
    const float since = Time().UnscaledNow() - _changedAt;
    if (_pressed) return Lerp(_depthAtChange, 1.0f, since / pressSeconds);
    const float t = Clamp01(since / reboundSeconds);
    // The square fades the swing to exactly 0 at the end, and the cosine takes it below 0 on the
    // way. At t = 0.4 the depth is -0.36 of where it began, so the control is briefly larger than
    // at rest.
    return _depthAtChange * (1 - t) * (1 - t) * std::cos(2 * pi * reboundSwings * t);
}

Vector2 Widget::Squash() const {
    // With a squash of 0.1, full depth draws it at 0.96 of its width and 0.9 of its height.
    return 1.0f - Vector2(0.4f, 1) * _squash * Depth();
}

void Widget::SetPressed(bool pressed) {
    if (pressed == _pressed) return;
    // Even the briefest tap rebounds from the full depth, so that it is seen.
    _depthAtChange = pressed ? Depth() : 1;
    _changedAt = Time().UnscaledNow();
    _pressed = pressed;
}

void Widget::OnPointerDown(const PointerEvent&) {
    SetPressed(Responds());
}

void Widget::OnPointerUp(const PointerEvent&) {
    SetPressed(false);
}

void Widget::OnDisable() {
    _pressed = false;
    // With a depth of 0 there is no rebound left to show when it is enabled again.
    _depthAtChange = 0;
}

void Widget::TakeFocus() {
    GetRuntime().Get<PointerRouter>().SetFocus(this);
}

}  // namespace Engine
