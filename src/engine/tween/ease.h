#pragma once

namespace Engine {

template <class E>
class EnumDescription;

/// How a tween spreads its change over its time. In starts gently, Out ends gently.
// clang-format off
enum class Ease {
    Linear,
    InSine, OutSine, InOutSine,
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InQuart, OutQuart, InOutQuart,
    InQuint, OutQuint, InOutQuint,
    InExpo, OutExpo, InOutExpo,
    InCirc, OutCirc, InOutCirc,
    InElastic, OutElastic, InOutElastic,
    InBack, OutBack, InOutBack,
    InBounce, OutBounce, InOutBounce,
};
// clang-format on
void Describe(EnumDescription<Ease>& type);

/// Exactly 0 at 0 and 1 at 1. The elastic and the back curves leave that range in between.
float Eased(Ease ease, float progress);

}  // namespace Engine
