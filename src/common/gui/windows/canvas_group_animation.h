#pragma once

#include <map>

#include "engine/assets/record.h"
#include "engine/canvas/canvas.h"
#include "engine/tween/tween_handle.h"
#include "generated/engine_names.h"

namespace Pevrane::Common {

/// A way for a window to come or go. It runs in unscaled time, so it also works while the game is paused.
class CanvasGroupAnimation : public Record {
public:
    virtual void Initialize(CanvasGroup&) {}
    virtual TweenHandle Animate(CanvasGroup& group) = 0;
};

/// Fades the group in while it springs to its size.
class CanvasGroupBouncyAnimation final : public CanvasGroupAnimation {
public:
    static void Describe(Description<CanvasGroupBouncyAnimation>& type);

    /// Has the next `Animate` take the group's alpha and scale anew as those to end at.
    void Initialize(CanvasGroup& group) override;
    TweenHandle Animate(CanvasGroup& group) override;

    float fadeDuration = 0.15f;   ///< seconds
    float bounceDuration = 0.6f;  ///< seconds
    float bounceSize = 0.8f;      ///< the scale at which it starts

private:
    TweenHandle MakeSequence(CanvasGroup& group) const;

    std::map<int, TweenHandle> _tweenCache;  ///< by the id of the group's object
};

class CanvasGroupFadeAnimation final : public CanvasGroupAnimation {
public:
    static void Describe(Description<CanvasGroupFadeAnimation>& type);

    TweenHandle Animate(CanvasGroup& group) override { return isIn ? FadeIn(group) : FadeOut(group); }
    TweenHandle FadeIn(CanvasGroup& group) const { return Fade(group, 0, 1); }
    TweenHandle FadeOut(CanvasGroup& group) const { return Fade(group, 1, 0); }

    float delay = 0;        ///< seconds
    float duration = 0.2f;  ///< seconds
    bool isIn = false;

private:
    TweenHandle Fade(CanvasGroup& group, float from, float to) const;
};

}  // namespace Pevrane::Common
