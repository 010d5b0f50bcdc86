/*
 * Checks the offer to revive that follows a fall to zero health: accepting it, declining it,
 * letting it run out and winning meanwhile. Every test starts with the offer just shown, because
 * the set-up plays the level and makes the player fall. Most then go on to the next level, to show
 * that nothing of the old offer is left.
 */
#include "engine/canvas/canvas.h"
#include "engine/canvas/image.h"
#include "engine/canvas/label.h"
#include "publisher/ads/ads_config.h"
#include "weapons/fight_test.h"

namespace Pevrane {
namespace {

class ReviveTest : public FightTest {
protected:
    void SetUp() override {
        Config<AdsConfig>().revive.waitTime = 4;
        Config<PlayerConfig>().revive = {.maxUsesPerLevel = 1, .immuneTime = 2};
        Boot(Level("  - {name: Foe, use: templates/enemies/runner, at: [0, 0, 5]}", "[0, 0, 90]"));
        RunSeconds(1.5);  // the loading screen fades, and a video gets ready
        StartPlay();
        Fall();
        ASSERT_TRUE(IsOffered());
    }

    void Fall() {
        Player().ReplaceHealth(0);
        RunSteps(2);
    }

    // Also checks at every call that the popup and the request flag agree.
    bool IsOffered() {
        const bool isShown = Get<CanvasGroup>("RevivePopup").Alpha() > 0;
        EXPECT_EQ(isShown, Meta().isReviveRequest());
        return isShown;
    }

    // Five seconds outlast the countdown of four, so one left running would show itself here. The
    // last fall must bring an offer again, as uses are counted by level.
    void ExpectNextLevelUndisturbed() {
        Continue();
        StartPlay();
        RunSeconds(5);
        EXPECT_EQ(State(), GameState::Gameplay);
        EXPECT_FALSE(IsOffered());
        Fall();
        EXPECT_TRUE(IsOffered());
    }
};

TEST_F(ReviveTest, VideoRevivesOnceALevelEvenWhenBegunAtTheLastMoment) {
    // Leaves 0.4 of the 4 seconds.
    RunSeconds(3.6);
    EXPECT_EQ(Player().health().value, 0);
    EXPECT_FALSE(IsPlayerMoving());
    Tap(PixelOf("AcceptRevive"));
    ASSERT_TRUE(RunUntil([&] { return Player().isImmune(); }));
    const float revivedAt = Now();

    EXPECT_EQ(Player().health().value, Config<PlayerConfig>().health);
    EXPECT_FALSE(IsOffered());
    EXPECT_TRUE(RunUntil([&] { return EntityNamed("Foe").isDead(); }, 2)) << "the frenzy clears the way";
    ASSERT_TRUE(RunUntil([&] { return !Player().isImmune(); }));
    EXPECT_NEAR(Now() - revivedAt, 2, 0.05f);
    EXPECT_TRUE(IsPlayerMoving());

    // The single use is spent, so this fall loses the level without an offer.
    Fall();
    EXPECT_FALSE(IsOffered());
    EXPECT_EQ(Result(), GameResult::Failure);
    ExpectNextLevelUndisturbed();
}

TEST_F(ReviveTest, DecliningLosesAtOnceAndEndsTheCountdown) {
    // The button to decline comes a moment after the offer.
    Tap(PixelOf("DeclineRevive"));
    RunSteps(2);
    EXPECT_TRUE(IsOffered());

    // Still well within the four seconds, so the loss comes from the tap and not from the
    // countdown.
    RunSeconds(1.7);
    Tap(PixelOf("DeclineRevive"));
    RunSteps(2);

    EXPECT_FALSE(IsOffered());
    EXPECT_EQ(Result(), GameResult::Failure);
    ExpectNextLevelUndisturbed();
}

TEST_F(ReviveTest, OfferCountsDownAndRunsOut) {
    EXPECT_EQ(Get<Label>("ReviveSeconds").Text(), "4");
    RunSeconds(3);
    EXPECT_EQ(Get<Label>("ReviveSeconds").Text(), "1");
    // One second of four is left, hence 0.25.
    EXPECT_NEAR(Get<Image>("ReviveTimeLeft").FillAmount(), 0.25f, 0.02f);
    EXPECT_EQ(State(), GameState::Gameplay);

    RunSeconds(1.1);
    EXPECT_FALSE(IsOffered());
    EXPECT_EQ(Result(), GameResult::Failure);
}

TEST_F(ReviveTest, OfferEndsWithTheLevel) {
    End(GameResult::Success);

    EXPECT_FALSE(IsOffered());
    ExpectNextLevelUndisturbed();
}

}  // namespace
}  // namespace Pevrane
