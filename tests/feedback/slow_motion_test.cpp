/*
 * Kills enemies in a booted but unplayed game, then reads the outcome from the scale of the
 * runtime's clock and from the events in LocalPublisher. SetUp leaves slowMotionMode open, so a
 * test that kills has to choose one first.
 */
#include "core/time/timer_service.h"
#include "feedback/slow_motion/slow_motion_config.h"
#include "publisher/local/local_publisher.h"
#include "support/game_test.h"

namespace Pevrane {
namespace {

/// Stays in the main menu, where no other system minds enemies that have no bodies.
class SlowMotionTest : public GameTest {
protected:
    void SetUp() override {
        auto& config = Config<SlowMotionConfig>();
        config.isSlowMotionEnabled = true;
        config.timeScale = 0.5f;
        config.slowMotionSmoothness = 0.5f;
        config.slowMotionDuration = 1;
        config.deathInterval = 0.5f;
        config.deathThresholdToActivate = 3;
        Boot(
            "objects: [{name: Group, components: {SceneObjectEntity: }}, "
            "{name: Survivor, components: {SceneObjectEntity: }}]");
    }

    void Kill() {
        GameEntity& victim = Game().CreateEntity();
        victim.AddEnemyGroupId(&Get<SceneObjectEntity>("Group"));
        victim.isDead(true);
        RunSteps();
    }

    // A kill at normal speed adds one such event even when it starts nothing; a kill while time is
    // slowed adds none.
    long EventCount() {
        return std::ranges::count_if(GetRuntime().Get<LocalPublisher>().Events(),
                                     [](const std::string& event) { return event.ends_with("SlowMotion:0"); });
    }
};

TEST_F(SlowMotionTest, EasesInLastsItsRealTimeAndEasesOut) {
    Config<SlowMotionConfig>().slowMotionMode = SlowMotionMode::LastKill;
    const Clock& clock = GetRuntime().Time();
    Kill();
    // One step closes half the gap: 1 + (0.5 - 1) * 0.5 = 0.75.
    EXPECT_FLOAT_EQ(clock.Scale(), 0.75f);
    RunSeconds(0.8);
    EXPECT_NEAR(clock.Scale(), 0.5f, 0.001f);

    Kill();
    EXPECT_EQ(EventCount(), 1);
    // Ends about 1.3 seconds after the first kill. The scale is back at 1 only if the second kill,
    // at 0.8, did not start the one-second duration anew.
    RunSeconds(0.5);
    EXPECT_NEAR(clock.Scale(), 1, 0.001f);
}

TEST_F(SlowMotionTest, EachModeHasItsCondition) {
    using enum SlowMotionMode;
    struct Case {
        SlowMotionMode mode;
        bool enemyLeft;
        int kills;
        double secondsApart;
        bool starts;
    };
    // Kills 0.4 seconds apart stay within the deathInterval of 0.5, while 0.6 breaks the chain.
    const Case cases[] = {
        {LastKill, true, 3, 0, false},         {LastKill, false, 1, 0, true},
        {ManyKills, true, 3, 0.4, true},       {ManyKills, true, 3, 0.6, false},
        {LastAndManyKills, true, 3, 0, false}, {LastAndManyKills, false, 2, 0, false},
        {LastAndManyKills, false, 3, 0, true},
    };
    GameEntity& survivor = EntityNamed("Survivor");
    survivor.isEnemy(true);
    for (const Case& row : cases) {
        Config<SlowMotionConfig>().slowMotionMode = row.mode;
        survivor.isAggro(row.enemyLeft);
        const long events = EventCount();
        for (int kill = 0; kill < row.kills; ++kill) {
            RunSeconds(row.secondsApart);
            Kill();
        }
        EXPECT_EQ(Game().isSlowMotion(), row.starts) << &row - cases;
        EXPECT_EQ(EventCount() - events, row.kills);
        // Outlasts the slow motion of one second, so the next row starts at normal speed.
        RunSeconds(1.5);
    }
}

TEST_F(SlowMotionTest, LeavesTimeStoppedWhenAStepHasStoppedIt) {
    Clock& clock = GetRuntime().Time();
    // Nothing dies here, so any easing back towards 1 would show as a scale above 0.
    Service<TimerService>().SetTimer(0, [&clock] { clock.SetScale(0); });
    RunSeconds(0.5);
    EXPECT_EQ(clock.Scale(), 0);
}

}  // namespace
}  // namespace Pevrane
