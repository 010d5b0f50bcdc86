/*
 * Animates buttons with tweens that are built once, kept alive and then restarted or reversed. The
 * fading and pressing effects create their own tween in OnCreate, while the toggle drives the
 * TweenPlayer on its object and can also go back on a game state change.
 */
#include "ui/widgets/button_effects.h"

#include "engine/canvas/button.h"
#include "engine/canvas/canvas.h"
#include "engine/tween/tween_player.h"
#include "engine/tween/tweens.h"

namespace Pevrane {

void FadeButton::Describe(Description<FadeButton>& type) {
    type.Field("delay", &FadeButton::delay).AtLeast(0);
    type.Field("fadeTime", &FadeButton::fadeTime).AtLeast(0);
}

void FadeButton::OnCreate() {
    auto& group = Object().Get<CanvasGroup>();
    // The fade ends at the alpha the group has now, so this must run before Restart sets it to 0.
    // With alpha 0.8, delay 1 and fadeTime 0.5, the button accepts clicks from 1 s and reaches 0.8
    // at 1.5 s.
    _sequence = TweenSequence(*this)
                    .Insert(delay, TweenAlpha(group, group.Alpha(), fadeTime).From(0).WithEase(Ease::Linear))
                    .InsertCall(delay, {this, [this] { Object().Get<Button>().SetInteractable(true); }})
                    .KeepAlive()
                    .Pause();
}

void FadeButton::ForceFade(bool unscaledTime) {
    _sequence.InUnscaledTime(unscaledTime);
    Restart();
}

void FadeButton::Restart() {
    Object().Get<Button>().SetInteractable(false);
    // The fade starts only after the delay, so the button is hidden by hand until then.
    Object().Get<CanvasGroup>().SetAlpha(0);
    _sequence.Restart();
}

void ButtonTween::Describe(Description<ButtonTween>& type) {
    type.Field("target", &ButtonTween::target);
}

void ButtonTween::OnCreate() {
    _tween = TweenScale(target ? *target : GetTransform(), Vector3(scale), duration)
                 .WithEase(Ease::InOutSine)
                 .OwnedBy(*this)
                 .KeepAlive()
                 .Pause();
}

void ToggleTween::Describe(Description<ToggleTween>& type) {
    type.Field("offOnAnyState", &ToggleTween::offOnAnyState);
    type.Method("Toggle", &ToggleTween::Toggle);
    type.Inject(&ToggleTween::Init);
}

void ToggleTween::Init(Contexts& contexts) {
    _listener.Renew(contexts.meta).AddAnyGameStateListener(this);
}

void ToggleTween::Toggle() {
    auto& animation = Object().Get<TweenPlayer>();
    // Goes by the tween, not by _isOn: a completed tween plays back, and one still under way
    // starts over.
    _isOn = !animation.Handle().IsComplete();
    if (_isOn) {
        animation.Restart();
    } else {
        animation.PlayBackwards();
    }
}

void ToggleTween::OnAnyGameState(MetaEntity&, GameState, GameState) {
    // Without the _isOn test, each state change would play back a tween that is already off.
    if (!offOnAnyState || !_isOn) return;
    _isOn = false;
    Object().Get<TweenPlayer>().PlayBackwards();
}

}  // namespace Pevrane
