/*
 * Plays gestures as coroutines that send a pointer event and then wait a frame. Tap and Swipe are
 * built from Press and Release, which share the position and the down flag.
 */
#include "engine/platform/scripted_finger.h"

namespace Engine {

Routine ScriptedFinger::React() {
    _readyAt = std::max(_readyAt, _clock.PreciseRealNow() + _limits.reactionTime);
    return WaitUntilReady();
}

Routine ScriptedFinger::WaitUntilReady() {
    while (_clock.PreciseRealNow() < _readyAt) co_await NextFrame();
}

Routine ScriptedFinger::Press(Vector2 at) {
    // A finger still down is lifted first, with a frame of its own.
    co_await Release();
    co_await WaitUntilReady();
    _readyAt = _clock.PreciseRealNow() + _limits.pressInterval;
    _isDown = true;
    _platform.PressPointer(_position = at);
    co_await NextFrame();
}

Routine ScriptedFinger::DragTo(Vector2 to, float seconds) {
    const Vector2 from = _position;
    for (float share = 0; share < 1;) {
        // A drag of 2 seconds at 0.5 a frame takes shares 0.25, 0.5, 0.75 and 1. Without a
        // duration it jumps there.
        share = seconds > 0 ? share + _clock.UnscaledDelta() / seconds : 1;
        _platform.MovePointer(_position = Lerp(from, to, share));
        co_await NextFrame();
    }
}

Routine ScriptedFinger::Release() {
    if (!std::exchange(_isDown, false)) co_return;
    _platform.ReleasePointer(_position);
    co_await NextFrame();
}

Routine ScriptedFinger::Tap(Vector2 at) {
    co_await Press(at);
    co_await NextFrame();
    co_await Release();
}

Routine ScriptedFinger::Swipe(Vector2 from, Vector2 to, float seconds) {
    co_await Press(from);
    co_await DragTo(to, seconds);
    co_await Release();
}

}  // namespace Engine
