/*
 * Scrolls by changing the content's anchored position. A drag moves it directly and with
 * resistance beyond the ends, while the wheel moves it and stops at the ends. Late in each frame
 * the view either measures the speed of the drag or lets the content glide and spring back with
 * the speed last measured. All of these rely on WayBack, which is zero while the content lies
 * within its ends.
 */
#include "engine/canvas/scroll_view.h"

#include "engine/canvas/canvas.h"

namespace Engine {
namespace {

constexpr float unitsPerNotch = 60;
constexpr float slowestGlide = 2;        ///< units per second
constexpr float springRate = 14;         ///< per second
constexpr float overshootGive = 0.35f;   ///< the share of a drag that counts beyond an end
constexpr float velocitySmoothing = 20;  ///< per second

}  // namespace

void ScrollView::Describe(Description<ScrollView>& type) {
    type.ExecutionOrder(engineOrder);
    type.Field("content", &ScrollView::_content).Required();
    type.Field("horizontal", &ScrollView::_horizontal);
    type.Field("vertical", &ScrollView::_vertical);
    type.Field("friction", &ScrollView::_friction).Above(0);
    type.Field("onValueChanged", &ScrollView::onValueChanged);
}

Vector2 ScrollView::WayBack() const {
    const Rect view = AreaOf(*_content->Object().Parent());
    const Vector2 position = _content->GetTransform().LocalPosition();
    const Rect area = _content->Area();
    const Vector2 range = glm::max(area.Size() - view.Size(), 0.0f);
    // Counted from the top left end, x grows as the content moves left and y as it moves up, hence
    // the opposite signs below. Content shorter than the view has a range of 0 and so is always
    // sent to the top left.
    const Vector2 scrolled(view.min.x - area.min.x - position.x, position.y + area.max.y - view.max.y);
    return (glm::clamp(scrolled, Vector2(0), range) - scrolled) * Vector2(-1, 1) * FreeAxes();
}

void ScrollView::Move(Vector2 by) {
    if (by != Vector2(0)) _content->SetAnchoredPosition(_content->AnchoredPosition() + by * FreeAxes());
}

void ScrollView::OnDrag(const PointerEvent& event) {
    const SceneObject& viewport = *_content->Object().Parent();
    // Both points are converted to the viewport's own space, so the content follows the pointer
    // whatever the canvas's scale.
    const std::optional<Vector2> from = ScreenToLocal(viewport, event.position - event.delta);
    const std::optional<Vector2> to = ScreenToLocal(viewport, event.position);
    if (!from || !to) return;
    _dragging = true;
    const Vector2 before = WayBack();
    Move(*to - *from);
    // Takes back 65% of whatever the move added to the overshoot: 10 units past an end become 3.5.
    // Coming back is slowed in the same way.
    Move((WayBack() - before) * (1 - overshootGive));
}

void ScrollView::OnScroll(const PointerEvent& event) {
    _velocity = {};
    // A view that scrolls only sideways also obeys the ordinary wheel.
    Move((_vertical ? -event.delta : Vector2(event.delta.y - event.delta.x, 0)) * unitsPerNotch);
    Move(WayBack());
}

void ScrollView::OnDisable() {
    _dragging = false;
    _velocity = {};
}

void ScrollView::OnLateFrame() {
    // Unscaled time keeps the scrolling independent of the game's time scale.
    const float seconds = Time().UnscaledDelta();
    if (!_dragging) {
        Glide(seconds);
    } else if (seconds > 0) {
        _velocity =
            Lerp(_velocity, (_content->AnchoredPosition() - _lastPosition) / seconds, velocitySmoothing * seconds);
    }
    const Vector2 position = _content->AnchoredPosition();
    // Compares positions rather than listening to Move, so changes made by other code are reported
    // too.
    if (std::exchange(_lastPosition, position) != position) onValueChanged.Raise(position);
}

void ScrollView::Glide(float seconds) {
    Move(_velocity * seconds);
    const Vector2 back = WayBack();
    // Beyond an end the glide is braked at 28 per second instead of by the friction, so that the
    // spring soon wins.
    const float brake = back == Vector2(0) ? _friction : 2 * springRate;
    _velocity = Length(_velocity) > slowestGlide ? _velocity * std::exp(-brake * seconds) : Vector2();
    // The exponential makes the spring independent of the frame rate. The last half unit is
    // covered in one step, and less than 0.01 is left alone.
    if (Length(back) > 0.01f) Move(Length(back) > 0.5f ? back * (1 - std::exp(-springRate * seconds)) : back);
}

}  // namespace Engine
