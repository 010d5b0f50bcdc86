/*
 * Animates canvas properties by handing TweenProperty a getter and a setter, so each step goes
 * through the setter of the target. CanvasTween offers three of these tweens as a component, with
 * the filled optional choosing which one runs.
 */
#include "engine/canvas/canvas_tweens.h"

namespace Engine {

ValueHandle<Color> TweenColor(Graphic& target, Color to, float seconds) {
    return TweenProperty(target, &Graphic::GetColor, &Graphic::SetColor, to, seconds);
}

ValueHandle<float> TweenFill(Image& target, float to, float seconds) {
    return TweenProperty(target, &Image::FillAmount, &Image::SetFillAmount, to, seconds);
}

ValueHandle<float> TweenSlider(Slider& target, float to, float seconds) {
    return TweenProperty(target, &Slider::Value, &Slider::SetValue, to, seconds);
}

ValueHandle<Vector2> TweenAnchoredPosition(RectTransform& target, Vector2 to, float seconds) {
    return TweenProperty(target, &RectTransform::AnchoredPosition, &RectTransform::SetAnchoredPosition, to, seconds);
}

void CanvasTween::Describe(Description<CanvasTween>& type) {
    type.Base<TweenPlayer>();
    type.Field("color", &CanvasTween::color);
    type.Field("fillAmount", &CanvasTween::fillAmount).Range(0, 1);
    type.Field("sliderValue", &CanvasTween::sliderValue);
    type.Field("duration", &CanvasTween::duration).AtLeast(0);
    // Adds the three flags as 0 or 1, so a colour together with a fill amount makes 2 and is
    // refused, as is none at all.
    type.Check([](const CanvasTween& tween) {
        if (tween.color.has_value() + tween.fillAmount.has_value() + tween.sliderValue.has_value() != 1) {
            throw Error("expected exactly one of color, fillAmount and sliderValue");
        }
    });
}

// Where code has set several values, colour wins over fill amount and that over slider value. With
// none set, value() throws.
TweenHandle CanvasTween::MakeTween() {
    if (color) return TweenColor(Object().Get<Graphic>(), *color, duration);
    if (fillAmount) return TweenFill(Object().Get<Image>(), *fillAmount, duration);
    return TweenSlider(Object().Get<Slider>(), sliderValue.value(), duration);
}

}  // namespace Engine
