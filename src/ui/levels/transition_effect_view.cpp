/*
 * Drives a loading cover from one tween sequence that plays forwards to cover the screen and
 * backwards to clear it. FadeIn restarts the sequence and the clock, while FadeOut only records a
 * request. Both FadeOut and the frame update then try to close, which happens once the request and
 * the minimum time are both met. The sequence's own callbacks switch input blocking and the cross
 * promotion, so these follow the animation and not the calls.
 */
#include "ui/levels/transition_effect_view.h"

#include "engine/tween/tweens.h"
#include "publisher/ulvoro_dunmo.h"

namespace Pevrane {
namespace {

constexpr std::string_view transitionProperty = "_Transition";

}  // namespace

void TransitionEffectView::Describe(Description<TransitionEffectView>& type) {
    using Self = TransitionEffectView;
    type.Base<LoadingCover>();
    type.Field("image", &Self::image).Required();
    type.Field("globalRectTransform", &Self::globalRectTransform).Required();
    type.Field("globalCanvas", &Self::globalCanvas).Required();
    type.Field("disableResetOnStart", &Self::disableResetOnStart);
    type.Field("fadeInShapeAnimDuration", &Self::fadeInShapeAnimDuration).AtLeast(0);
    type.Field("fadeInFromScale", &Self::fadeInFromScale).AtLeast(0);
    type.Field("fadeInScaleEase", &Self::fadeInScaleEase);
    type.Field("fadeInAlphaDuration", &Self::fadeInAlphaDuration).AtLeast(0);
    type.Field("fadeInFromRotation", &Self::fadeInFromRotation);
    type.Field("fadeInRotationEase", &Self::fadeInRotationEase);
    type.Field("fadeInArtOffset", &Self::fadeInArtOffset).AtLeast(0);
    type.Field("fadeInArtDuration", &Self::fadeInArtDuration).AtLeast(0);
    type.Field("fadeInArtEase", &Self::fadeInArtEase);
    type.Field("minimumShowTime", &Self::minimumShowTime).AtLeast(0);
    // OnCreate copies this material without testing it for null.
    type.Check([](const Self& view) {
        if (!view.image->GetMaterial()) throw Error("the image has no material");
    });
}

void TransitionEffectView::OnCreate() {
    // The transition property is animated on a private copy, so other users of the same material
    // keep their look. The view owns the copy and the image gets only a plain pointer.
    _material = image->GetMaterial()->Copy();
    _material->SetProperty(transitionProperty, 0);
    image->SetMaterial(_material.get());
    globalRectTransform->SetLocalScale(Vector3(fadeInFromScale));
    globalRectTransform->SetLocalRotation(AngleAxis(fadeInFromRotation, Axis::forward));
    globalCanvas->SetAlpha(0);

    // KeepAlive keeps the finished sequence usable, since it is later played backwards and
    // restarted.
    _sequence = MakeSequence().InUnscaledTime().KeepAlive().Pause();
    _sequence.OnPlay({this, [this] { SetCovering(true); }});
    _sequence.OnComplete({this, [this] { SetCovering(true); }});
    // Input is given back only here, when the sequence is back at its start, so it stays blocked
    // throughout the fade out.
    _sequence.OnRewind({this, [this] { SetCovering(false); }});
    // A view that starts fully shown must count as playing, or CloseIfDue would ignore the first
    // FadeOut.
    _playing = disableResetOnStart;
    if (disableResetOnStart) _sequence.Complete();
}

// With the default durations, scale and rotation run from 0 to 0.4 s, alpha from 0 to 0.1 s and
// the picture from 0.2 to 0.45 s, so the whole sequence lasts 0.45 s.
TweenHandle TransitionEffectView::MakeSequence() {
    const auto uncover = [this](float share) { _material->SetProperty(transitionProperty, share); };
    Transform& shape = *globalRectTransform;
    return TweenSequence(*this)
        .Insert(0, TweenScale(shape, Vector3(1), fadeInShapeAnimDuration).WithEase(fadeInScaleEase))
        .Insert(0, TweenLocalRotation(shape, Quaternion(), fadeInShapeAnimDuration).WithEase(fadeInRotationEase))
        .Insert(0, TweenAlpha(*globalCanvas, 1, fadeInAlphaDuration).WithEase(fadeInArtEase))
        .Insert(fadeInArtOffset, TweenValue(*this, 0.0f, 1.0f, fadeInArtDuration, uncover));
}

void TransitionEffectView::SetCovering(bool covering) {
    globalCanvas->SetBlocksRaycasts(covering);
    globalCanvas->SetInteractable(covering);
    if (covering) {
        UlvoroDunmo::HideCrossPromo();
    } else {
        UlvoroDunmo::ShowCrossPromo();
    }
}

void TransitionEffectView::FadeIn() {
    _shownFor = 0;
    // Drops a close request left from before, which would otherwise end this showing as soon as
    // the minimum time had passed.
    _closeScheduled = false;
    _playing = true;
    _sequence.Restart();
}

void TransitionEffectView::FadeOut() {
    _closeScheduled = true;
    CloseIfDue();
}

void TransitionEffectView::OnFrame() {
    if (!_playing) return;
    _shownFor += Time().Delta();
    CloseIfDue();
}

void TransitionEffectView::CloseIfDue() {
    // Time counts from FadeIn, not from the end of the animation. With a minimum of 0.25, a
    // FadeOut at 0.1 s waits for the first frame at or past 0.25 s. Clearing _playing below keeps
    // later calls from reversing the sequence again.
    if (!_playing || !_closeScheduled || _shownFor < minimumShowTime) return;
    _playing = false;
    _closeScheduled = false;
    _sequence.PlayBackwards();
}

}  // namespace Pevrane
