/*
 * Builds the tweens with which a CanvasGroup appears or disappears. The bouncy animation keeps one
 * sequence per object and replays it, while the fade makes a new tween for each call. Both return
 * the handle, so the caller can end a running animation.
 */
#include "common/gui/windows/canvas_group_animation.h"

#include "engine/tween/tweens.h"

namespace Pevrane::Common {

void CanvasGroupBouncyAnimation::Describe(Description<CanvasGroupBouncyAnimation>& type) {
    type.Field("fadeDuration", &CanvasGroupBouncyAnimation::fadeDuration).AtLeast(0);
    type.Field("bounceDuration", &CanvasGroupBouncyAnimation::bounceDuration).AtLeast(0);
    type.Field("bounceSize", &CanvasGroupBouncyAnimation::bounceSize).AtLeast(0);
}

void CanvasGroupBouncyAnimation::Initialize(CanvasGroup& group) {
    _tweenCache[group.Object().Id()].Kill();
}

TweenHandle CanvasGroupBouncyAnimation::Animate(CanvasGroup& group) {
    // Dead sequences go first, so they do not pile up. Doing this after the reference below is
    // taken could leave it dangling.
    std::erase_if(_tweenCache, [](const auto& entry) { return !entry.second.IsAlive(); });
    TweenHandle& sequence = _tweenCache[group.Object().Id()];
    if (!sequence.IsAlive()) sequence = MakeSequence(group);
    return sequence.Restart();
}

TweenHandle CanvasGroupBouncyAnimation::MakeSequence(CanvasGroup& group) const {
    Transform& transform = group.GetTransform();
    // Alpha and scale are read once, when the sequence is made, and every replay ends at them.
    const float alpha = group.Alpha();
    const Vector3 scale = transform.LocalScale();
    return TweenSequence(group)
        .Insert(0, TweenAlpha(group, alpha, fadeDuration).From(0).WithEase(Ease::Linear))
        .Insert(0, TweenScale(transform, scale, bounceDuration).From(Vector3(bounceSize)).WithEase(Ease::OutElastic))
        .KeepAlive()
        .InUnscaledTime();
}

void CanvasGroupFadeAnimation::Describe(Description<CanvasGroupFadeAnimation>& type) {
    type.Field("delay", &CanvasGroupFadeAnimation::delay).AtLeast(0);
    type.Field("duration", &CanvasGroupFadeAnimation::duration).AtLeast(0);
    type.Field("isIn", &CanvasGroupFadeAnimation::isIn);
}

TweenHandle CanvasGroupFadeAnimation::Fade(CanvasGroup& group, float from, float to) const {
    // Set at once, so that the group already has its starting alpha during the delay.
    group.SetAlpha(from);
    return TweenAlpha(group, to, duration).WithEase(Ease::Linear).WithDelay(delay).InUnscaledTime();
}

}  // namespace Pevrane::Common
