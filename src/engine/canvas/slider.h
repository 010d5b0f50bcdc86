#pragma once

#include "engine/canvas/image.h"
#include "engine/canvas/widget.h"
#include "engine/scene/wired_event.h"

namespace Engine {

/// Chooses or shows a number, from left to right across the area of the handle's parent, or else its own.
class Slider : public Widget, public IDragHandler {
public:
    static void Describe(Description<Slider>& type);

    float Value() const { return _value; }
    /// Held to the range.
    void SetValue(float value);
    float Min() const { return _min; }
    float Max() const { return _max; }

    void OnEnable() override { Show(); }
    void OnPointerDown(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;

    /// Raised for every change, whether the player or the code makes it.
    WiredEvent<float> onValueChanged;

private:
    void Show();

    float _value = 0;
    float _min = 0;
    float _max = 1;
    bool _wholeNumbers = false;
    Ref<Image> _fill;
    Ref<RectTransform> _handle;
};

}  // namespace Engine
