/*
 * Checks that the offscreen platform draws when a picture is asked for, not with each frame that
 * runs, and that pictures and saved files take the screen's size. Paint hangs on the Draw phase
 * and counts its calls, so frames run without a picture leave the count alone.
 */
#include <GLES3/gl3.h>

#include "support/drawing_test.h"

namespace Engine {
namespace {

class OffscreenPlatformTest : public DrawingTest, public Referable {
protected:
    /// Fills the screen with blue, and its ten bottom rows with a see-through red.
    void Paint() {
        ++paintings;
        glDisable(GL_SCISSOR_TEST);
        glClearColor(0, 0, 1, 1);
        glClear(GL_COLOR_BUFFER_BIT);
        glEnable(GL_SCISSOR_TEST);
        glScissor(0, 0, 4000, 10);
        glClearColor(1, 0, 0, 0.5f);
        glClear(GL_COLOR_BUFFER_BIT);
    }

    int paintings = 0;
};

TEST_F(OffscreenPlatformTest, DrawsOnlyWhenAskedAndAtTheScreensSize) {
    GetRuntime().On(Phase::Draw).Add(this, [this] { Paint(); });
    RunFrames(3);
    EXPECT_THAT(Draw().At(539, 959), LooksLike({0, 0, 1}));
    RunFrames(3);
    EXPECT_EQ(paintings, 1);

    GetPlatform().Resize({1280, 720});
    Draw();
    const std::filesystem::path file = content.Path() / "shots/wide.png";
    dynamic_cast<OffscreenPlatform&>(GetPlatform()).SavePng(file);
    const Picture saved = Picture::FromPng(*ReadFile(file));
    EXPECT_EQ(saved.height, 720);
    // The red was cleared with an alpha of 0.5, yet the file holds it opaque.
    EXPECT_EQ(saved.At(1279, 9), (Color{1, 0, 0, 1}));
    EXPECT_EQ(saved.At(1279, 10), (Color{0, 0, 1, 1}));
}

}  // namespace
}  // namespace Engine
