#pragma once

#include <chrono>

#include "app/game_types.h"
#include "core/product.h"
#include "core/state/game_state.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/pointer.h"
#include "engine/console/console_view.h"
#include "engine/platform/sdl/window_platform.h"
#include "support/virtual_display.h"

namespace Pevrane {

/// The game in a real window, worked with the real mouse and keys. It waits for conditions and never for a time, so
/// the machine's speed does not matter.
class GameInAWindow {
public:
    GameInAWindow(const VirtualDisplay& display, const ContentFolders& content)
        : _display(display), _runtime(_window, GameTypes(), content) {
        _runtime.Scenes().LoadNow(bootScene);
        _display.Perform(productName, "windowfocus --sync %1");
    }

    Runtime& GetRuntime() { return _runtime; }

    /// Gives up after a minute, which a busy machine may need for the X server to pass on what xdotool did.
    bool RunUntil(const std::function<bool()>& done) {
        const auto end = std::chrono::steady_clock::now() + std::chrono::minutes(1);
        while (!done() && std::chrono::steady_clock::now() < end) _runtime.RunFrame();
        return done();
    }
    bool Reaches(GameState state) {
        return RunUntil([&] { return StateOf(Contexts::sharedInstance()) == state; });
    }
    bool ReachesTimeScale(float scale) {
        return RunUntil([&] { return _runtime.Time().Scale() == scale; });
    }

    /// Waits until nothing covers the first active object of that name.
    void Click(std::string_view name) {
        const SceneObject* object = nullptr;
        ASSERT_TRUE(RunUntil([&] {
            object = _runtime.Scenes().FindObject(name);
            return object && object->GetTransform().Scale().x > 0.9f &&
                   CanvasObjectAt(_runtime, ScreenCentreOf(*object)) == object;
        })) << name;
        const Vector2 at = ScreenCentreOf(*object);
        _display.Perform(productName, fmt::format("mousemove --window %1 {:.0f} {:.0f} click 1", at.x,
                                                  _runtime.Screen().Size().y - at.y));
    }
    void Press(std::string_view key) { _display.Perform(productName, fmt::format("key --window 0 {}", key)); }
    void ToggleConsole(bool open) {
        Press("grave");
        ASSERT_TRUE(RunUntil([&] { return _runtime.Scenes().Find<ConsoleView>()->IsOpen() == open; }));
    }
    void Enter(std::string_view line) {
        _display.Perform(productName, fmt::format("type --window 0 '{}'", line));
        Press("Return");
    }
    /// Ends the level through the console, as "Success false" says.
    void End(std::string_view how) {
        ToggleConsole(true);
        Enter(fmt::format("SetGameState GameOver {}", how));
        ASSERT_TRUE(Reaches(GameState::GameOver));
        ToggleConsole(false);
    }

private:
    const VirtualDisplay& _display;
    WindowPlatform _window{productName, "kelvrim"};
    Runtime _runtime;
};

}  // namespace Pevrane
