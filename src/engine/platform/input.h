#pragma once

#include <bitset>
#include <functional>
#include <span>
#include <string>
#include <vector>

#include "engine/math/vector.h"

namespace Engine {

template <class E>
class EnumDescription;

/// Keys that type a character have its code, letters in lower case. Escape is also the phone's back key.
enum class Key {
    None = 0,
    Backspace = 8,
    Tab = 9,
    Return = 13,
    Escape = 27,
    Space = ' ',
    Backquote = '`',
    Digit0 = '0',
    Digit1,
    Digit2,
    Digit3,
    Digit4,
    Digit5,
    Digit6,
    Digit7,
    Digit8,
    Digit9,
    A = 'a',
    B,
    C,
    D,
    E,
    F,
    G,
    H,
    I,
    J,
    K,
    L,
    M,
    N,
    O,
    P,
    Q,
    R,
    S,
    T,
    U,
    V,
    W,
    X,
    Y,
    Z,
    Delete = 127,
    Up,
    Down,
    Left,
    Right,
    Home,
    End,
    PageUp,
    PageDown,
    Shift,
    Control,
    Alt,
};

void Describe(EnumDescription<Key>& type);

struct InputEvent {
    enum class Kind {
        PointerDown,
        PointerMove,
        PointerUp,
        Scroll,
        KeyDown,
        KeyRepeat,
        KeyUp,
        Text,
        Paused,
        Resumed,
        FocusLost,
        FocusGained,
        Quit,
    };

    Kind kind = Kind::PointerMove;
    Vector2 position;  ///< pixels from the bottom left; for Scroll, the wheel's notches
    Key key = Key::None;
    std::string text;
};

/// The finger and the keys as of this frame. "Went down" and "went up" hold for one frame.
class InputState {
public:
    Vector2 PointerPosition() const { return _pointer; }
    bool PointerHeld() const { return _held[pointer]; }
    bool PointerWentDown() const { return _wentDown[pointer]; }
    bool PointerWentUp() const { return _wentUp[pointer]; }

    bool KeyHeld(Key key) const { return _held[static_cast<std::size_t>(key)]; }
    bool KeyWentDown(Key key) const { return _wentDown[static_cast<std::size_t>(key)]; }
    bool KeyWentUp(Key key) const { return _wentUp[static_cast<std::size_t>(key)]; }
    /// The arrow keys and WASD, each axis -1, 0 or 1.
    Vector2 Axes() const;

    /// All that happened since the last frame, in order, so that a tap within one frame is not lost.
    std::span<const InputEvent> Events() const { return _events; }

    /// Sees each event first, and keeps from the game those for which it returns true.
    using Filter = std::function<bool(const InputEvent&)>;
    void SetFilter(Filter filter) { _filter = std::move(filter); }

    void BeginFrame();
    void Feed(const InputEvent& event);

private:
    static constexpr std::size_t pointer = 255;

    void SetHeld(std::size_t button, bool held);

    Vector2 _pointer;
    std::bitset<pointer + 1> _held;
    std::bitset<pointer + 1> _wentDown;
    std::bitset<pointer + 1> _wentUp;
    std::vector<InputEvent> _events;
    Filter _filter;
};

}  // namespace Engine
