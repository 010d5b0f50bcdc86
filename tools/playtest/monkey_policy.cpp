/*
 * Feeds a session random input by drawing one weighted habit after another for as long as the
 * routine runs. Flail never returns, so whoever started it must stop it. Every choice comes from
 * the policy's random source, so the order of the draws is part of what a seed reproduces.
 */
#include "monkey_policy.h"

namespace Pevrane {

Routine MonkeyPolicy::Flail() {
    struct Habit {
        Routine (MonkeyPolicy::*act)();
        int weight;
    };
    static constexpr Habit habits[] = {
        {&MonkeyPolicy::Swipe, 35},   {&MonkeyPolicy::HoldAndDrag, 15},      {&MonkeyPolicy::Tap, 15},
        {&MonkeyPolicy::Rest, 15},    {&MonkeyPolicy::TapWithinOneFrame, 5}, {&MonkeyPolicy::PressButton, 10},
        {&MonkeyPolicy::PressKey, 3}, {&MonkeyPolicy::GoToBackground, 2},
    };  // the weights add up to 100

    for (;;) {
        // Left to chance, most of the time would be spent in a pause.
        if (_contexts.game.isPaused() && _random.Chance(0.5f)) co_await PressButton();

        const Habit* habit = habits;
        // Walks the table, taking off each weight that the roll has passed: 40 is past 35, which
        // leaves 5, and 5 is below 15, so HoldAndDrag is chosen. Weights adding up to less than
        // 100 would let the walk run off the end.
        for (int roll = _random.Range(0, 100); roll >= habit->weight; ++habit) roll -= habit->weight;
        co_await (this->*habit->act)();
        // Some habits finish without waiting, and without this the loop could spin within a single
        // frame.
        co_await NextFrame();
    }
}

// Press and release reach the platform with no frame between them.
Routine MonkeyPolicy::TapWithinOneFrame() {
    const Vector2 pixel = AnyPixel();
    _session.GetPlatform().PressPointer(pixel);
    _session.GetPlatform().ReleasePointer(pixel);
    co_return;
}

Routine MonkeyPolicy::Swipe() {
    const Vector2 from = AnyPixel();
    const Vector2 to = AnyPixel();
    return _finger.Swipe(from, to, _random.Range(0.0f, 0.3f));
}

Routine MonkeyPolicy::HoldAndDrag() {
    co_await _finger.Press(AnyPixel());
    for (int moves = _random.Range(1, 4); moves > 0; --moves) {
        co_await Rest();
        // Now and then a key arrives while the finger is still down.
        if (_random.Chance(0.03f)) co_await PressKey();
        const Vector2 to = AnyPixel();
        co_await _finger.DragTo(to, _random.Range(0.05f, 0.6f));
    }
    co_await _finger.Release();
}

Routine MonkeyPolicy::PressButton() {
    const std::vector<Button*> buttons = ButtonsInReach();
    // An empty list has no valid index to draw.
    if (buttons.empty()) co_return;
    co_await Press(*buttons[_random.Range(0, static_cast<int>(buttons.size()))]);
}

Routine MonkeyPolicy::PressKey() {
    static constexpr Key keys[] = {Key::Escape, Key::Space, Key::Return, Key::Tab, Key::Up};
    _session.GetPlatform().TapKey(keys[_random.Range(0, static_cast<int>(std::size(keys)))]);
    co_return;
}

Routine MonkeyPolicy::GoToBackground() {
    WindowlessPlatform& platform = _session.GetPlatform();
    platform.Send({InputEvent::Kind::FocusLost});
    platform.Send({InputEvent::Kind::Paused});
    co_await NextFrame();
    platform.Stall(_random.Range(0.0f, 5.0f));
    platform.Send({InputEvent::Kind::Resumed});
    platform.Send({InputEvent::Kind::FocusGained});
}

Routine MonkeyPolicy::Rest() {
    co_await RealSeconds(_random.Range(0.0f, 0.7f));
}

// A little beyond the edges too, as a mouse that is held down can go.
Vector2 MonkeyPolicy::AnyPixel() {
    // On a screen 540 pixels wide, x runs from -27 to 567.
    const Vector2 share{_random.Range(-0.05f, 1.05f), _random.Range(-0.05f, 1.05f)};
    return share * _session.GetRuntime().Screen().Size();
}

}  // namespace Pevrane
