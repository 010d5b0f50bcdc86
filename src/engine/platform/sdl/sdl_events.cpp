/*
 * Turns SDL events into the engine's own, and gives nothing for those it has no use for. Translate
 * picks by event type, hands keys and window events to helpers, and converts mouse positions to
 * pixels from the bottom left.
 */
#include "engine/platform/sdl/sdl_events.h"

#include <SDL_events.h>

namespace Engine {
namespace {

using Kind = InputEvent::Kind;

Key KeyOf(const SDL_Keysym& key) {
    // The key left of the digits types something else on many keyboards.
    if (key.scancode == SDL_SCANCODE_GRAVE) return Key::Backquote;
    switch (key.sym) {
        case SDLK_AC_BACK: return Key::Escape;
        case SDLK_KP_ENTER: return Key::Return;
        case SDLK_UP: return Key::Up;
        case SDLK_DOWN: return Key::Down;
        case SDLK_LEFT: return Key::Left;
        case SDLK_RIGHT: return Key::Right;
        case SDLK_HOME: return Key::Home;
        case SDLK_END: return Key::End;
        case SDLK_PAGEUP: return Key::PageUp;
        case SDLK_PAGEDOWN: return Key::PageDown;
        case SDLK_LSHIFT:
        case SDLK_RSHIFT: return Key::Shift;
        case SDLK_LCTRL:
        case SDLK_RCTRL: return Key::Control;
        case SDLK_LALT:
        case SDLK_RALT: return Key::Alt;
        // Up to SDLK_DELETE, 127, SDL's key codes are character codes, which Key shares: SDLK_a is
        // 97, as is Key::A. Higher codes without a case above, such as the function keys, become
        // None and are dropped by TranslateKey.
        default: return key.sym <= SDLK_DELETE ? static_cast<Key>(key.sym) : Key::None;
    }
}

std::optional<InputEvent> TranslateKey(const SDL_KeyboardEvent& event) {
    const Key key = KeyOf(event.keysym);
    if (key == Key::None) return {};
    if (event.type == SDL_KEYUP) return InputEvent{.kind = Kind::KeyUp, .key = key};
    // SDL sends repeats as further key-down events. Their own kind lets a listener tell them from
    // a fresh press.
    return InputEvent{.kind = event.repeat ? Kind::KeyRepeat : Kind::KeyDown, .key = key};
}

std::optional<InputEvent> TranslateWindow(const SDL_WindowEvent& event) {
    switch (event.event) {
        case SDL_WINDOWEVENT_FOCUS_GAINED: return InputEvent{Kind::FocusGained};
        case SDL_WINDOWEVENT_FOCUS_LOST: return InputEvent{Kind::FocusLost};
        default: return {};
    }
}

}  // namespace

std::optional<InputEvent> Translate(const SDL_Event& event, ScreenInfo screen, Vector2 pixelsPerPoint) {
    const auto pointer = [&](Kind kind, int x, int y) {
        // SDL counts points from the top, so the middle of the point is scaled and then flipped.
        // With 2 pixels to a point and a height of 960, point (10, 20) has its centre at (21, 41)
        // and gives (21, 919).
        const Vector2 centre = (Vector2(x, y) + 0.5f) * pixelsPerPoint;
        return InputEvent{kind, {centre.x, screen.Size().y - centre.y}};
    };
    switch (event.type) {
        case SDL_MOUSEMOTION: return pointer(Kind::PointerMove, event.motion.x, event.motion.y);
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            // Other buttons are dropped both ways, so releasing one cannot end a press of the
            // left.
            if (event.button.button != SDL_BUTTON_LEFT) return {};
            return pointer(event.button.state == SDL_PRESSED ? Kind::PointerDown : Kind::PointerUp, event.button.x,
                           event.button.y);
        case SDL_MOUSEWHEEL: return InputEvent{Kind::Scroll, {event.wheel.x, event.wheel.y}};
        case SDL_KEYDOWN:
        case SDL_KEYUP: return TranslateKey(event.key);
        // The event's text is a std::string, so it holds a copy that outlasts SDL's buffer.
        case SDL_TEXTINPUT: return InputEvent{.kind = Kind::Text, .text = event.text.text};
        case SDL_WINDOWEVENT: return TranslateWindow(event.window);
        case SDL_APP_WILLENTERBACKGROUND: return InputEvent{Kind::Paused};
        case SDL_APP_DIDENTERFOREGROUND: return InputEvent{Kind::Resumed};
        case SDL_QUIT: return InputEvent{Kind::Quit};
        default: return {};
    }
}

}  // namespace Engine
