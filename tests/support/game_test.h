#pragma once

#include "core/entities/scene_object_entity.h"
#include "core/state/game_state.h"
#include "engine/platform/scripted_finger.h"
#include "publisher/ab_tests/game_configuration.h"
#include "support/drawing_test.h"

namespace Pevrane {

/// Boots the real game, with the real core scene and tuning, into a level that the test gives as text.
/// Link `test_game`.
class GameTest : public DrawingTest {
protected:
    GameTest();

    /// Ends in the main menu. The level is the only one, so continuing loads it again.
    void Boot(std::string_view level = "objects: []");
    /// Boots with the game's own zone list, or with the config/zones that the test wrote.
    void BootWithZones();
    /// Enters Gameplay and lets the systems and views notice.
    void StartPlay();
    void Play(std::string_view level) {
        Boot(level);
        StartPlay();
    }
    /// Asks for the next level, or the same after a failure, and runs until it has loaded.
    void Continue();

    /// The record of config/game, to be changed before or after the boot.
    template <class T>
    T& Config() {
        return *GetRuntime().Assets().Load<GameConfiguration>("config/game")->GetConfig<T>();
    }
    template <class T>
    T& Service() {
        return GetRuntime().Scenes().ContainerInForce().Resolve<T>();
    }

    Contexts& GetContexts();
    GameContext& Game() { return GetContexts().game; }
    InputContext& Input() { return GetContexts().input; }
    MetaContext& Meta() { return GetContexts().meta; }
    GameState State() { return StateOf(GetContexts()); }
    GameResult Result() { return ResultOf(GetContexts()); }
    /// Of the link at or above the object of that name. Throws when there is none.
    GameEntity& EntityNamed(std::string_view name);
    Vector3 PositionOf(std::string_view name) { return Object(name).GetTransform().Position(); }

    /// Runs a line in the debug console, and fails the test when that fails.
    void Command(std::string_view line);
    /// Runs frames until that many physics steps have been taken.
    void RunSteps(int count = 1);

    /// The pixel at which the main camera shows a point.
    Vector2 PixelOf(Vector3 world);
    /// The middle of an interface element, or the origin of an object in the world.
    Vector2 PixelOf(std::string_view name);

    // Gestures are real pointer events, and run frames until they have been made.
    void Tap(Vector2 at);
    void Swipe(Vector2 from, Vector2 to, float seconds = 0.1f);
    /// Leaves the finger down.
    void Hold(Vector2 at, float seconds = 0);
    void DragTo(Vector2 to, float seconds = 0.1f);
    void Release();

    /// Set before the boot, for `Draw` and `Shoot`. The boot then also waits for the loading screen to fade.
    bool draws = false;

    std::unique_ptr<WindowlessPlatform> MakePlatform() override;

private:
    void Finish(Routine gesture);

    std::optional<ScriptedFinger> _finger;
};

}  // namespace Pevrane
