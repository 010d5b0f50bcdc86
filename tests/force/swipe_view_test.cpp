/*
 * Compares rendered pictures to check that a stroke is drawn under the moving finger and that the
 * swipe's effect shows at once after the release. Each test hides what moves by itself, takes a
 * reference picture, acts with the finger and counts the pixels that changed. The reference has to
 * come after the hiding, or the hidden objects would count as changes.
 */
#include "force/force_test.h"

namespace Pevrane {
namespace {

constexpr Vector2 up{0, 1};

/// At the frame rate of a busy phone.
class SwipeViewTest : public ForceTest {
protected:
    SwipeViewTest() {
        draws = true;
        options.framesPerSecond = 30;
    }

    /// What moves of itself is put out of sight, so that only the swipe's views change the screen.
    void PlayAndHide() {
        PlayAmong("");
        for (const char* name : {"HandsPivot", "FrenzyRange", "FrenzyButton"}) Object(name).SetActive(false);
    }

    /// Of the pixels that differ from `before` by more than a little.
    static int Changed(const Picture& before, const Picture& after) {
        int count = 0;
        for (int y = 0; y < after.height; ++y) {
            for (int x = 0; x < after.width; ++x) {
                const Color a = before.At(x, y), b = after.At(x, y);
                // The sum is taken before the comparison, whose true or false then adds 1 or 0.
                count += std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) > 0.15f;
            }
        }
        return count;
    }
};

TEST_F(SwipeViewTest, TheStrokeIsDrawnUnderTheFingerWhileItMovesAndFadesWhenItStops) {
    PlayAndHide();
    const Picture before = Draw();
    const Vector2 from = PixelOf({0, 0, 6});
    Hold(from);
    EXPECT_EQ(Changed(before, Draw()), 0) << "the finger has not moved yet";

    DragTo(from + up * 0.4f * inch);
    const Picture moving = Shoot("swipe_stroke");
    int near = 0, far = 0;
    for (int y = 0; y < moving.height; ++y) {
        for (int x = 0; x < moving.width; ++x) {
            const Color a = before.At(x, y), b = moving.At(x, y);
            // Only the horizontal distance from the stroke is judged, since the finger moves
            // straight up.
            if (std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) <= 0.15f) continue;
            (std::abs(static_cast<float>(x) - from.x) < 0.15f * inch ? near : far) += 1;
        }
    }
    EXPECT_GT(near, 300) << "along the way that the finger went";
    EXPECT_EQ(far, 0) << "away from it";

    // The finger is still down here, so it is standing still that makes the stroke fade, not the
    // release.
    RunSeconds(0.3f);
    EXPECT_EQ(Changed(before, Draw()), 0) << "the finger has stood still for a while";
}

TEST_F(SwipeViewTest, TheEffectIsDrawnInTheFirstFrameAfterTheRelease) {
    PlayAndHide();
    // The line under the finger would change pixels too, and would be mistaken for the effect.
    Object("SwipeStroke").SetActive(false);
    Hold(PixelOf({0, 0, 6}));
    DragTo(PixelOf({0, 0, 6}) + up * 0.4f * inch);
    const Picture still = Draw();
    EXPECT_EQ(Changed(still, Draw()), 0) << "the finger has not been lifted";

    Release();
    // Counts the pictures taken until 100 pixels differ. The limit of 10 makes an effect that
    // never shows fail the test rather than hang it.
    int frames = 1;
    while (Changed(still, Shoot(fmt::format("swipe_{}", frames))) < 100 && frames < 10) ++frames;
    EXPECT_EQ(frames, 1);
}

}  // namespace
}  // namespace Pevrane
