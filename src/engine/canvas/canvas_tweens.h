#pragma once

#include "engine/canvas/image.h"
#include "engine/canvas/slider.h"
#include "engine/tween/tween_player.h"
#include "engine/tween/tweens.h"

// Groups and graphics fade with TweenAlpha. A TweenAnimation fades them too, and moves a RectTransform.

namespace Engine {

ValueHandle<Color> TweenColor(Graphic& target, Color to, float seconds);
ValueHandle<float> TweenFill(Image& target, float to, float seconds);
ValueHandle<float> TweenSlider(Slider& target, float to, float seconds);
ValueHandle<Vector2> TweenAnchoredPosition(RectTransform& target, Vector2 to, float seconds);

/// Takes its object's graphic to a colour, its image to a fill amount or its slider to a value: exactly one of them.
class CanvasTween final : public TweenPlayer {
public:
    static void Describe(Description<CanvasTween>& type);

    std::optional<Color> color;
    std::optional<float> fillAmount;
    std::optional<float> sliderValue;
    float duration = 1;  ///< seconds

private:
    TweenHandle MakeTween() override;
};

}  // namespace Engine
