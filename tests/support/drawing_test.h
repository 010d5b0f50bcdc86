#pragma once

#include "engine/platform/sdl/offscreen_platform.h"
#include "support/scene_test.h"

namespace Engine {

/// A SceneTest that can look at the screen, whose size is `options.screen`. An OpenGL error fails the test.
/// Link `test_drawing`.
class DrawingTest : public SceneTest {
protected:
    std::unique_ptr<WindowlessPlatform> MakePlatform() override;

    /// Runs one frame and gives what it drew. Other frames draw nothing.
    Picture Draw();
    /// Draws a frame, and saves it as `name`.png when the variable KELVRIM_SHOTS names a folder.
    Picture Shoot(const std::string& name);
};

/// Matches a Color, channel by channel: `EXPECT_THAT(Draw().At(10, 20), LooksLike({1, 0, 0}))`.
testing::Matcher<Color> LooksLike(Color expected, float tolerance = 0.02f);

void PrintTo(const Color& color, std::ostream* out);

}  // namespace Engine
