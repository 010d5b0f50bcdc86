/*
 * Maps the pointer's place along a track to a number, and shows that number as the fill's amount
 * and the handle's anchor. Presses, drags and calls from code all end in SetValue, which limits
 * the value, drops what changes nothing, updates the display and then raises the event.
 */
#include "engine/canvas/slider.h"

#include "engine/canvas/canvas.h"

namespace Engine {

void Slider::Describe(Description<Slider>& type) {
    type.Base<Widget>();
    type.Field("value", &Slider::_value);
    type.Field("min", &Slider::_min);
    type.Field("max", &Slider::_max);
    type.Field("wholeNumbers", &Slider::_wholeNumbers);
    type.Field("fill", &Slider::_fill);
    type.Field("handle", &Slider::_handle);
    type.Field("onValueChanged", &Slider::onValueChanged);
    // This also rejects a minimum above the maximum, as no value passes both tests; the clamp in
    // SetValue needs that order.
    type.Check([](const Slider& slider) {
        if (slider._value < slider._min || slider._value > slider._max) {
            throw Error("expected a value from {} to {}, found {}", slider._min, slider._max, slider._value);
        }
    });
}

void Slider::SetValue(float value) {
    // Limiting comes after rounding, so the range wins: with a maximum of 2.5, 2.7 becomes 3 and
    // then 2.5.
    value = std::clamp(_wholeNumbers ? std::round(value) : value, _min, _max);
    // Stopping at an unchanged value also lets a listener set the same value again without an
    // endless loop.
    if (value == _value || std::isnan(value)) return;
    _value = value;
    Show();
    onValueChanged.Raise(value);
}

void Slider::OnPointerDown(const PointerEvent& event) {
    Widget::OnPointerDown(event);
    OnDrag(event);
}

void Slider::OnDrag(const PointerEvent& event) {
    // The handle's anchor is a share of its parent's area, so measuring there puts the handle
    // under the pointer.
    const SceneObject& track = _handle ? *_handle->Object().Parent() : Object();
    const std::optional<Vector2> point = ScreenToLocal(track, event.position);
    if (!point || !Responds()) return;
    const Rect area = AreaOf(track);
    SetValue(Lerp(_min, _max, InverseLerp(area.min.x, area.max.x, point->x)));
}

void Slider::Show() {
    const float share = InverseLerp(_min, _max, _value);
    if (_fill) _fill->SetFillAmount(share);
    // Both ends get the same x, so the handle does not stretch: 2.5 between 0 and 10 puts it at
    // 0.25. Its vertical anchor is kept.
    if (_handle) _handle->SetAnchor({{share, _handle->Anchor().min.y}, {share, _handle->Anchor().max.y}});
}

}  // namespace Engine
