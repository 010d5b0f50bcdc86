/*
 * Boots the game into levels written as text and steers it through its contexts, console commands
 * and pointer events. A boot has to come before any gesture, since it makes the finger. Waiting
 * means running frames until a condition holds; Continue and RunSteps throw an Error when their
 * wait runs out.
 */
#include "support/game_test.h"

#include "app/game_types.h"
#include "core/boot/boot_loading_screen_view.h"
#include "core/boot/boot_strapper.h"
#include "core/state/game_state_service.h"
#include "engine/canvas/canvas.h"
#include "engine/console/debug_console.h"
#include "engine/render/camera.h"

namespace Pevrane {

// The registry has to be filled before GetRuntime is first called, because the runtime is built
// from it.
GameTest::GameTest() {
    types = GameTypes();
}

std::unique_ptr<WindowlessPlatform> GameTest::MakePlatform() {
    return draws ? DrawingTest::MakePlatform() : SceneTest::MakePlatform();
}

void GameTest::Boot(std::string_view level) {
    Write("levels/test", level);
    Write("config/zones", "ZoneList: {zones: [{levels: [{sceneName: levels/test}]}]}");
    BootWithZones();
}

void GameTest::BootWithZones() {
    Runtime& runtime = GetRuntime();
    // Made anew at each boot, because Restart destroys the platform and the clock that the last
    // finger was given.
    _finger.emplace(GetPlatform(), runtime.Time());
    // Shared with the callback, so the flag still exists if the signal fires after this method has
    // ended.
    const auto done = std::make_shared<bool>();
    BootStrapper::BootDone().Add([done] { *done = true; });
    runtime.Scenes().LoadNow(bootScene);
    RunUntil([&] { return *done || runtime.HasQuit(); });
    if (!*done) throw Error("the game did not boot");

    RunSteps(2);
    if (draws) RunUntil([&] { return !runtime.Scenes().Find<BootLoadingScreenView>(); });
}

void GameTest::StartPlay() {
    Service<GameStateService>().SetState(GameState::Gameplay);
    RunSteps(2);
}

void GameTest::Continue() {
    Input().isLoadLevelRequest(true);
    RunSteps();
    if (!RunUntil([&] { return !Meta().hasLevelLoading(); })) throw Error("the level did not load");
    RunSteps();
}

Contexts& GameTest::GetContexts() {
    // Makes the runtime first, so that the shared contexts are not used before it exists.
    GetRuntime();
    return Contexts::sharedInstance();
}

GameEntity& GameTest::EntityNamed(std::string_view name) {
    const Ref<GameEntity> entity = EntityOf(Object(name));
    if (!entity) throw Error("'{}' has no entity", name);
    return *entity;
}

void GameTest::Command(std::string_view line) {
    EXPECT_TRUE(GetRuntime().Get<DebugConsole>().Run(line)) << line;
}

void GameTest::RunSteps(int count) {
    const Clock& clock = GetRuntime().Time();
    // From step 40, a count of 2 waits for step 42. The check is for at least that many, in case
    // one frame takes several steps.
    const std::int64_t last = clock.StepCount() + count;
    if (!RunUntil([&] { return clock.StepCount() >= last; }, 10 + count)) throw Error("time stands still");
}

Vector2 GameTest::PixelOf(Vector3 world) {
    const Camera* camera = Camera::Main(GetRuntime());
    if (!camera) throw Error("there is no camera");
    return camera->WorldToScreenPoint(world);
}

Vector2 GameTest::PixelOf(std::string_view name) {
    const SceneObject& object = Object(name);
    return object.FindInParents<Canvas>() ? ScreenCentreOf(object) : PixelOf(object.GetTransform().Position());
}

// Here value() throws when no boot has made the finger.
void GameTest::Tap(Vector2 at) {
    Finish(_finger.value().Tap(at));
}

void GameTest::Swipe(Vector2 from, Vector2 to, float seconds) {
    Finish(_finger.value().Swipe(from, to, seconds));
}

void GameTest::Hold(Vector2 at, float seconds) {
    Finish(_finger.value().Press(at));
    RunSeconds(seconds);
}

void GameTest::DragTo(Vector2 to, float seconds) {
    Finish(_finger.value().DragTo(to, seconds));
}

void GameTest::Release() {
    Finish(_finger.value().Release());
}

void GameTest::Finish(Routine gesture) {
    const RoutineHandle running = GetRuntime().Routines().Start(std::move(gesture));
    while (running.IsRunning()) RunFrames();
}

}  // namespace Pevrane
