#pragma once

#include <deque>
#include <functional>

#include "engine/math/geometry.h"
#include "engine/platform/input.h"

struct ImGuiIO;

namespace Engine {

/// Shares the input out between the immediate-mode interface and the game.
class WidgetInput {
public:
    /// What the last pass asked for.
    struct Claim {
        std::vector<Rect> panels;  ///< pixels from the bottom left
        bool everything = false;
        bool keys = false;
        bool commandLine = false;  ///< it takes the return key itself, so as to stay in focus
        bool awaitsFocus = false;  ///< a field has asked for the keyboard, which it gets some passes later
    };

    static void MapKeys(ImGuiIO& io);

    /// Takes note of the event. True when the game is not to see it.
    bool Intercept(const InputEvent& event, const InputState& game);
    /// True while a panel is shown, when events wait for the passes that feed them.
    bool Queues() const { return !claim.panels.empty(); }
    /// Passes on as many of the noted events as one pass can tell apart, and none that a field is not ready for.
    /// `keyDown` hears each key that goes down among them, in its turn.
    void Feed(ImGuiIO& io, const std::function<void(Key)>& keyDown);
    /// The editing key that was fed last, for one pass.
    Key Pressed() const { return _pressed; }

    Claim claim;

private:
    bool Covers(Vector2 point) const;
    /// False when the next event has to wait for the next pass.
    bool Apply(const InputEvent& event, ImGuiIO& io, const std::function<void(Key)>& keyDown);

    std::deque<InputEvent> _waiting;
    Key _pressed = Key::None;
    bool _holdsPointer = false;
    bool _pointerDown = false;
    bool _shift = false;
    bool _control = false;
};

}  // namespace Engine
