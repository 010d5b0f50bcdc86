/*
 * Gives keys their names for reflection, and turns a stream of events into the state of one frame.
 * Feed passes an event to the filter, then updates the pointer and the held bits, and SetHeld
 * derives the frame's edges from changes in those bits. Pointer and keys share the bitsets, the
 * pointer in a slot above the key codes.
 */
#include "engine/platform/input.h"

#include "engine/reflect/codec.h"

namespace Engine {

void Describe(EnumDescription<Key>& type) {
    constexpr std::pair<std::string_view, Key> named[] = {{"None", Key::None},
                                                          {"Backspace", Key::Backspace},
                                                          {"Tab", Key::Tab},
                                                          {"Return", Key::Return},
                                                          {"Escape", Key::Escape},
                                                          {"Space", Key::Space},
                                                          {"Backquote", Key::Backquote},
                                                          {"Delete", Key::Delete},
                                                          {"Up", Key::Up},
                                                          {"Down", Key::Down},
                                                          {"Left", Key::Left},
                                                          {"Right", Key::Right},
                                                          {"Home", Key::Home},
                                                          {"End", Key::End},
                                                          {"PageUp", Key::PageUp},
                                                          {"PageDown", Key::PageDown},
                                                          {"Shift", Key::Shift},
                                                          {"Control", Key::Control},
                                                          {"Alt", Key::Alt}};
    for (const auto& [name, key] : named) type.Value(name, key);

    constexpr std::string_view characters = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ";
    for (std::size_t i = 0; i < characters.size(); ++i) {
        // Names are upper case but letter codes are lower case: "A" becomes 'a', 97, which is
        // Key::A. Digits pass through unchanged.
        type.Value(characters.substr(i, 1), static_cast<Key>(std::tolower(characters[i])));
    }
}

Vector2 InputState::Axes() const {
    const auto held = [this](Key arrow, Key letter) { return KeyHeld(arrow) || KeyHeld(letter) ? 1 : 0; };
    // Opposite keys cancel, so Right with A gives 1 - 1 = 0. Right with D still counts once.
    return {held(Key::Right, Key::D) - held(Key::Left, Key::A), held(Key::Up, Key::W) - held(Key::Down, Key::S)};
}

// Has to run before the frame's events are fed, or it would wipe them. What is held carries over.
void InputState::BeginFrame() {
    _wentDown.reset();
    _wentUp.reset();
    _events.clear();
}

void InputState::Feed(const InputEvent& event) {
    if (_filter && _filter(event)) return;
    using enum InputEvent::Kind;
    // Scroll keeps wheel notches in the same field, so it must not move the pointer.
    if (event.kind == PointerDown || event.kind == PointerMove || event.kind == PointerUp) _pointer = event.position;
    if (event.kind == PointerDown || event.kind == PointerUp) SetHeld(pointer, event.kind == PointerDown);
    if (event.kind == KeyDown || event.kind == KeyUp)
        SetHeld(static_cast<std::size_t>(event.key), event.kind == KeyDown);
    _events.push_back(event);
}

void InputState::SetHeld(std::size_t button, bool held) {
    // Without a change there is no edge. A press and release within one frame set both edges and
    // leave the button not held.
    if (_held[button] == held) return;
    _held[button] = held;
    (held ? _wentDown : _wentUp).set(button);
}

}  // namespace Engine
