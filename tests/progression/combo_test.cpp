/*
 * Checks how kills close together raise the combo's level, what ends a combo, and how the popup
 * shows it. Kill() makes bare dead entities, the game counts them in Meta's comboTimer and sets
 * Meta's combo from the count, and the tests read both back. The popup test skips the counting and
 * sets the components directly.
 */
#include "core/loop/frame_timer.h"
#include "engine/audio/audio_source.h"
#include "engine/canvas/canvas.h"
#include "force/force_test.h"
#include "progression/combo/combo_config.h"

namespace Pevrane {
namespace {

class Combo : public ForceTest {
protected:
    void PlayWithThresholds() {
        // Three kills give level 1, six level 2 and ten level 3, with at most two seconds between
        // kills.
        Config<ComboConfig>().minEnemiesCount = {3, 6, 10};
        Config<ComboConfig>().maxTimeBetweenEnemies = 2;
        PlayAmong("");
    }

    int Level() { return Meta().combo().level; }
    int Count() { return Meta().comboTimer().enemyCount; }
    float Now() { return Service<FrameTimer>().SimulationTime(); }
    void WaitUntil(float time) {
        ASSERT_TRUE(RunUntil([&] { return Now() >= time; }));
    }

    /// Kills that many in one step.
    void Kill(int count = 1) {
        // An entity with nothing but the dead flag is enough to count as a kill.
        for (int i = 0; i < count; ++i) Game().CreateEntity().isDead(true);
        RunSteps();
    }
};

TEST_F(Combo, QuickKillsRaiseTheLevelAtEachThresholdAndAPauseEndsIt) {
    PlayWithThresholds();
    const float start = Now();
    Kill();
    EXPECT_EQ(Level(), 0);
    WaitUntil(start + 0.5f);
    Kill();
    EXPECT_EQ(Level(), 0);
    WaitUntil(start + 1);
    Kill();
    EXPECT_EQ(Level(), 1);

    const float last = Meta().comboTimer().lastEnemyTimestamp;
    ASSERT_TRUE(RunUntil([&] { return Level() == 0; }));
    // The combo must last the full two seconds after the last kill and end within a twentieth of a
    // second.
    EXPECT_GT(Now(), last + 2);
    EXPECT_LT(Now(), last + 2.05f);

    // That is 2.5 seconds after the last kill, so the count starts over at 1.
    WaitUntil(start + 3.5f);
    Kill();
    EXPECT_EQ(Count(), 1);
    EXPECT_EQ(Level(), 0);
}

TEST_F(Combo, AStepsKillsCountAsOneBatchAndASwipeAtNothingEndsTheCombo) {
    PlayWithThresholds();
    Kill(2);
    EXPECT_EQ(Level(), 0);
    // The count goes from 2 to 6 in one step, so level 1 is passed over.
    Kill(4);
    EXPECT_EQ(Count(), 6);
    EXPECT_EQ(Level(), 2);

    // Nobody stands at that point. The combo ends at once, not after the two seconds.
    Swipe(PixelOf({0, 0, 4}), PixelOf({0, 0, 4}) + Vector2(0, 0.3f * inch));
    RunSteps();
    EXPECT_EQ(Level(), 0);
    EXPECT_EQ(Count(), 0);
}

TEST_F(Combo, EndsWithTheLevel) {
    PlayWithThresholds();
    Kill(3);
    ASSERT_EQ(Level(), 1);
    Command("SetGameState GameOver Success false");
    RunSteps();
    Continue();
    StartPlay();
    EXPECT_EQ(Level(), 0);
    EXPECT_EQ(Count(), 0);
}

TEST_F(Combo, ThePopupShowsOneViewForEachLevelAndTheLastBeyondThem) {
    draws = true;
    Boot();
    StartPlay();
    const std::vector<std::string> views = {"Nice", "Great", "Amazing", "Unstoppable"};
    const auto shown = [&] {
        std::vector<std::string> visible;
        for (const std::string& view : views) {
            if (Get<CanvasGroup>(view).Alpha() > 0.5f) visible.push_back(view);
        }
        return visible;
    };

    // Level 1 shows the first view and level 3 the third; level 7 is beyond the four and shows the
    // last.
    for (const auto& [level, view] :
         std::vector<std::pair<int, std::string>>{{1, "Nice"}, {3, "Amazing"}, {7, "Unstoppable"}}) {
        SCOPED_TRACE(level);
        // Stopped first, so that a playing source below means a new sound.
        Meta().audioSource().oneShot->Stop();
        Meta().ReplaceComboTimer(10, Now());  // or the combo would have timed out
        Meta().ReplaceCombo(level);
        RunSeconds(0.3);
        EXPECT_THAT(shown(), testing::ElementsAre(view));
        EXPECT_TRUE(Meta().audioSource().oneShot->IsPlaying());
        Shoot(fmt::format("combo_{}", level));

        Meta().ReplaceCombo(0);
        // The view stays longer for higher levels: this waits 0.75 seconds for level 1, 1.25 for
        // level 3 and 1.5 for level 7, and 0.6 more see it gone.
        RunSeconds(0.5 + std::min(level / 4.0, 1.0));
        EXPECT_THAT(shown(), testing::ElementsAre(view)) << "a level of 0 hides nothing";
        RunSeconds(0.6);
        EXPECT_THAT(shown(), testing::IsEmpty());
    }
}

}  // namespace
}  // namespace Pevrane
