/*
 * Keeps one tween for a component and passes the designer's settings and events on to it. The
 * tween is made on first use through `Handle`, which calls `Remake`, which in turn asks the
 * derived class for the bare tween. Enabling the component restarts it if so configured.
 */
#include "engine/tween/tween_player.h"

namespace Engine {

void TweenPlayer::Describe(Description<TweenPlayer>& type) {
    type.ExecutionOrder(engineOrder);
    type.Field("ease", &TweenPlayer::ease);
    type.Field("delay", &TweenPlayer::delay).AtLeast(0);
    type.Field("loops", &TweenPlayer::loops).AtLeast(endlessLoops);
    type.Field("loopMode", &TweenPlayer::loopMode);
    type.Field("id", &TweenPlayer::id);
    type.Field("unscaledTime", &TweenPlayer::unscaledTime);
    type.Field("playOnEnable", &TweenPlayer::playOnEnable);
    type.Field("looped", &TweenPlayer::looped);
    type.Field("completed", &TweenPlayer::completed);
    type.Field("rewound", &TweenPlayer::rewound);
    type.Method("Play", &TweenPlayer::Play);
    type.Method("PlayBackwards", &TweenPlayer::PlayBackwards);
    type.Method("Pause", &TweenPlayer::Pause);
    type.Method("Restart", &TweenPlayer::Restart);
    type.Method("Rewind", &TweenPlayer::Rewind);
    type.Method("Complete", &TweenPlayer::Complete);
    type.Method("Kill", &TweenPlayer::Kill);
    type.Check([](const TweenPlayer& player) {
        // The limit on the field lets 0 through between -1 and 1, so it is refused here.
        if (player.loops == 0) throw Error("expected 'loops' to be at least 1, or -1 for ever");
    });
}

void TweenPlayer::OnCreate() {
    // It can only be found by its id once it exists.
    if (!id.empty()) Handle();
}

void TweenPlayer::OnEnable() {
    if (playOnEnable) Restart();
}

TweenHandle TweenPlayer::Handle() {
    if (!_tween) Remake();
    return *_tween;
}

void TweenPlayer::Restart() {
    // A killed tween is still held, so `Handle` would go on returning the dead one; only here is
    // it replaced.
    if (!Handle().IsAlive()) Remake();
    Handle().Restart();
}

void TweenPlayer::Remake() {
    // Without this the old tween could keep running beside its successor.
    if (_tween) _tween->Kill();
    _tween = MakeTween().OwnedBy(*this).KeepAlive().Pause();
    _tween->WithEase(ease).WithDelay(delay).WithLoops(loops, loopMode).WithId(id).InUnscaledTime(unscaledTime);
    _tween->OnLoop([this] { looped.Raise(); });
    _tween->OnComplete([this] { completed.Raise(); });
    _tween->OnRewind([this] { rewound.Raise(); });
}

}  // namespace Engine
