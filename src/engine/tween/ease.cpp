/*
 * Maps linear progress to eased progress. EaseIn holds only the In curve of each family; Eased
 * mirrors it for Out and joins two half-size copies for InOut. Family and Side are reached by
 * casting, so their order must follow that of Ease.
 */
#include "engine/tween/ease.h"

#include "engine/reflect/codec.h"

namespace Engine {
namespace {

/// In the order of Ease, which lists In, Out and InOut of each after Linear.
enum class Family { Sine, Quad, Cubic, Quart, Quint, Expo, Circ, Elastic, Back, Bounce };
enum class Side { In, Out, InOut };

float BounceOut(float t) {
    // A parabola with its lowest point at `middle`. As 7.5625 is 2.75 squared, the first hop
    // reaches 1 at t = 1 / 2.75, where the second begins.
    const auto hop = [t](float middle, float lowest) { return 7.5625f * (t - middle) * (t - middle) + lowest; };
    if (t < 1 / 2.75f) return hop(0, 0);
    if (t < 2 / 2.75f) return hop(1.5f / 2.75f, 0.75f);
    if (t < 2.5f / 2.75f) return hop(2.25f / 2.75f, 0.9375f);
    return hop(2.625f / 2.75f, 0.984375f);
}

/// A curve that has only half the time swings wider, so that it overshoots as far as a whole one.
float EaseIn(Family family, float t, bool halved) {
    switch (family) {
        case Family::Sine: return 1 - std::cos(t * pi / 2);
        case Family::Quad: return t * t;
        case Family::Cubic: return t * t * t;
        case Family::Quart: return t * t * t * t;
        case Family::Quint: return t * t * t * t * t;
        case Family::Expo: return std::exp2(10 * (t - 1));
        case Family::Circ: return 1 - std::sqrt(1 - t * t);
        case Family::Elastic: return std::exp2(10 * (t - 1)) * std::cos((t - 1) * 2 * pi / (halved ? 0.45f : 0.3f));
        case Family::Back: return t * t * (t + (halved ? 2.59491f : 1.70158f) * (t - 1));
        case Family::Bounce: return 1 - BounceOut(1 - t);
    }
    return t;
}

}  // namespace

void Describe(EnumDescription<Ease>& type) {
    type.Values({"Linear",    "InSine",     "OutSine",    "InOutSine",    "InQuad",    "OutQuad",    "InOutQuad",
                 "InCubic",   "OutCubic",   "InOutCubic", "InQuart",      "OutQuart",  "InOutQuart", "InQuint",
                 "OutQuint",  "InOutQuint", "InExpo",     "OutExpo",      "InOutExpo", "InCirc",     "OutCirc",
                 "InOutCirc", "InElastic",  "OutElastic", "InOutElastic", "InBack",    "OutBack",    "InOutBack",
                 "InBounce",  "OutBounce",  "InOutBounce"});
}

float Eased(Ease ease, float progress) {
    // The ends are returned exactly, since a curve may miss them: Expo gives about 0.001 at 0.
    if (ease == Ease::Linear || progress <= 0 || progress >= 1) return Clamp01(progress);
    // InOutQuad is 6, so index 5 gives family 1, Quad, and side 2, InOut.
    const int index = static_cast<int>(ease) - 1;
    const auto family = static_cast<Family>(index / 3);
    const auto side = static_cast<Side>(index % 3);
    if (side == Side::In) return EaseIn(family, progress, false);
    if (side == Side::Out) return 1 - EaseIn(family, 1 - progress, false);
    // InOutQuad at 0.25 eases 0.5 to 0.25 and halves it to 0.125; at 0.75 the mirrored half gives
    // 0.875.
    return progress < 0.5f ? EaseIn(family, 2 * progress, true) / 2 : 1 - EaseIn(family, 2 - 2 * progress, true) / 2;
}

}  // namespace Engine
