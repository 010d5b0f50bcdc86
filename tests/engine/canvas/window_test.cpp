/*
 * Runs the engine in a real window on a virtual display and operates a button and a slider with
 * simulated mouse input, first at the starting size and then after a resize. The input travels
 * through the window system and can take some frames to arrive, so performUntil keeps running
 * frames until the expected result shows or a limit is reached.
 */
#include "engine/canvas/button.h"
#include "engine/canvas/canvas_test.h"
#include "engine/canvas/slider.h"
#include "engine/platform/sdl/window_platform.h"
#include "support/virtual_display.h"

namespace Engine {
namespace {

TEST(CanvasInAWindow, ARealClickAndDragReachTheRightWidgetBeforeAndAfterAResize) {
    // Locals are destroyed in reverse order, so the folder outlives the runtime that reads from
    // it, and the display outlives the window.
    const TemporaryFolder folder;
    WriteFile(folder.Path() / "controls.yaml", R"(objects:
      - components: {Canvas: ~}
        children:
          - {use: templates/ui/icon_button, components: {RectTransform: {anchor: TopRight, position: -60}}}
          - use: templates/ui/slider
            components:
              RectTransform: {anchor: BottomLeft, position: [200, 100], size: [240, 48]}
              Slider: {max: 10, wholeNumbers: true})");
    ContentFolders content = ContentFolders::OfThisBuild();
    content.sources.push_back(folder.Path());
    TypeRegistry types;
    RegisterTypesForCanvas(types);

    const VirtualDisplay display;
    // This names the base folder for a user's data. It is set before the window is made, so that
    // data kept under it goes to the temporary folder.
    setenv("XDG_DATA_HOME", folder.Path().c_str(), true);
    WindowPlatform window("Controls", "controls");
    Runtime runtime(window, std::move(types), content);
    runtime.Time().SetTargetFrameRate(100);
    runtime.Scenes().LoadNow("controls");
    int clicks = 0;
    runtime.Scenes().Find<Button>()->onClick.Add([&] { ++clicks; });
    const Slider& slider = *runtime.Scenes().Find<Slider>();

    const auto performUntil = [&](const std::string& actions, const std::function<bool()>& done) {
        display.Perform("Controls", actions);
        // The limit is 500 frames, about five seconds at the target rate of 100. Running out isn't
        // an error here: the caller gets the final state and decides.
        for (int frame = 0; frame < 500 && !done(); ++frame) runtime.RunFrame();
        return done();
    };
    // The trailing space lets another action follow in the same string. The button is 60 units in
    // from the top right corner, at 480, 60 on a screen 540 wide.
    const auto click = [](int x, int y) { return fmt::format("mousemove --window %1 {} {} click 1 ", x, y); };
    const auto drag = [](int from, int to, int y) {
        // The numbered fields use y twice, so the drag stays level. With the track from 100 to
        // 300, letting go at 260 gives 160 / 200 of 10, which is 8.
        return fmt::format("mousemove --window %1 {0} {2} mousedown 1 mousemove --window %1 {1} {2} mouseup 1", from,
                           to, y);
    };

    // X counts from the top left. The track runs from 100 to 300 units, and a unit is 1 pixel and then 0.75.
    EXPECT_TRUE(performUntil(click(480, 60) + drag(120, 260, 860), [&] { return slider.Value() == 8; }));
    EXPECT_EQ(clicks, 1);

    // An assertion that stops the test, since all the positions below assume the new size.
    ASSERT_TRUE(performUntil("windowmove %1 0 0 windowsize %1 1280 720", [&] {
        return runtime.Screen() == ScreenInfo{1280, 720};
    }));
    EXPECT_TRUE(performUntil(click(480, 60) + drag(210, 120, 645), [&] { return slider.Value() == 3; }));
    // The button has moved away from 480, 60, so that click must miss. It was sent before the drag
    // whose effect has just been awaited, so it isn't merely late.
    EXPECT_EQ(clicks, 1);
    // 60 units are now 45 pixels: 1280 - 45 = 1235.
    EXPECT_TRUE(performUntil(click(1235, 45), [&] { return clicks == 2; }));
    EXPECT_EQ(runtime.Log().ErrorCount(), 0);
}

}  // namespace
}  // namespace Engine
