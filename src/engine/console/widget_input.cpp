/*
 * Decides for each event whether the game may see it, and queues it for the panels while one is
 * shown. Intercept judges events as they arrive by the last pass's claim; Feed moves them into
 * ImGui at the start of a pass and stops at one that needs a pass to itself. The rest wait in
 * order, so a press and release between two passes are both noticed.
 */
#include "engine/console/widget_input.h"

#include <utility>

#include <imgui.h>

namespace Engine {
namespace {

using Kind = InputEvent::Kind;

bool TypesCharacter(Key key) {
    return key >= Key::Space && key < Key::Delete;
}

}  // namespace

// The game's key codes serve as indices into KeysDown, as in Feed. Tab, Up and Down are left out,
// so ImGui does not act on them and CommandLine reads them from Pressed.
void WidgetInput::MapKeys(ImGuiIO& io) {
    constexpr std::pair<ImGuiKey, Key> keys[] = {
        {ImGuiKey_LeftArrow, Key::Left}, {ImGuiKey_RightArrow, Key::Right}, {ImGuiKey_Home, Key::Home},
        {ImGuiKey_End, Key::End},        {ImGuiKey_Delete, Key::Delete},    {ImGuiKey_Backspace, Key::Backspace},
        {ImGuiKey_Enter, Key::Return},   {ImGuiKey_Escape, Key::Escape},    {ImGuiKey_A, Key::A},
    };
    for (const auto& [theirs, ours] : keys) io.KeyMap[theirs] = static_cast<int>(ours);
}

bool WidgetInput::Intercept(const InputEvent& event, const InputState& game) {
    if (!Queues()) {
        // With no panel nothing will be fed, so waiting events and held keys are forgotten.
        _waiting.clear();
        _pointerDown = _shift = _control = false;
    } else {
        _waiting.push_back(event);
    }

    const bool takesKeys = claim.everything || claim.keys;
    switch (event.kind) {
        // Where the press lands decides for the whole drag: one begun on a panel stays hidden from
        // the game even when released outside it.
        case Kind::PointerDown: return _holdsPointer = Covers(event.position);
        case Kind::PointerMove: return _holdsPointer;
        case Kind::PointerUp: return std::exchange(_holdsPointer, false);
        // A scroll event's position holds the amount, so the pointer's place comes from the game's
        // state.
        case Kind::Scroll: return Covers(game.PointerPosition());
        case Kind::KeyDown:
        case Kind::KeyRepeat:
        case Kind::Text: return takesKeys;
        // The game must see the release of a key that it saw go down.
        case Kind::KeyUp: return takesKeys && !game.KeyHeld(event.key);
        default: return false;
    }
}

bool WidgetInput::Covers(Vector2 point) const {
    return claim.everything ||
           std::ranges::any_of(claim.panels, [&](const Rect& panel) { return panel.Contains(point); });
}

void WidgetInput::Feed(ImGuiIO& io, const std::function<void(Key)>& keyDown) {
    // A key is down for one pass and up for the next, in which its effect on the text settles.
    io.KeysDown[static_cast<int>(_pressed)] = false;
    // For "ab", Backspace, "c", the first pass feeds up to Backspace, the second only releases it,
    // and the third feeds "c".
    bool goOn = std::exchange(_pressed, Key::None) == Key::None && !claim.awaitsFocus;
    for (; goOn && !_waiting.empty(); _waiting.pop_front()) goOn = Apply(_waiting.front(), io, keyDown);

    const bool takenByCommandLine = claim.commandLine && _pressed == Key::Return;
    // The return key is withheld from ImGui here, but stays in `_pressed` for CommandLine to read.
    io.KeysDown[static_cast<int>(_pressed)] = _pressed != Key::None && !takenByCommandLine;
    io.MouseDown[0] = _pointerDown;
    io.KeyShift = _shift;
    io.KeyCtrl = _control;
}

bool WidgetInput::Apply(const InputEvent& event, ImGuiIO& io, const std::function<void(Key)>& keyDown) {
    switch (event.kind) {
        case Kind::PointerDown:
        case Kind::PointerUp: _pointerDown = event.kind == Kind::PointerDown; [[fallthrough]];
        case Kind::PointerMove:
            io.MousePos = {event.position.x, io.DisplaySize.y - event.position.y};
            // Moves can be merged, but a button change ends the feeding so that ImGui sees each
            // state.
            return event.kind == Kind::PointerMove;
        case Kind::Scroll: io.MouseWheel += event.position.y; return true;
        case Kind::Text: io.AddInputCharactersUTF8(event.text.c_str()); return true;
        case Kind::KeyDown:
        case Kind::KeyRepeat:
        case Kind::KeyUp: {
            const bool down = event.kind != Kind::KeyUp;
            if (event.kind == Kind::KeyDown) keyDown(event.key);
            if (event.key == Key::Shift) {
                _shift = down;
            } else if (event.key == Key::Control) {
                _control = down;
            } else if (down && (_control || !TypesCharacter(event.key))) {
                // Plain character keys are left to their Text events; with Control held they count
                // as keys, as for Control+A.
                _pressed = event.key;
            }
            return _pressed == Key::None;
        }
        default: return true;
    }
}

}  // namespace Engine
