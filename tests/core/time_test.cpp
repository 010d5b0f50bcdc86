/*
 * Checks three kinds of timer against pauses, a stalled frame, cancelling and failing callbacks.
 * Each callback adds its letter to one string, so that string shows both which timers fired and in
 * what order.
 */
#include "core/time/pause_service.h"
#include "core/time/timer_service.h"
#include "support/game_test.h"

namespace Pevrane {
namespace {

class TimeTest : public GameTest {
protected:
    void SetUp() override { Play("objects: []"); }

    TimerService& Timers() { return Service<TimerService>(); }
    Callback<> Note(char name) {
        return [this, name] { fired += name; };
    }

    std::string fired;
};

TEST_F(TimeTest, APauseHoldsEveryTimerButOnlyDelaysScaledOnes) {
    Timers().SetTimer(1, Note('s'));
    Timers().SetUnscaledTimer(1, Note('u'));
    Timers().SetSimulationTimer(1, Note('r'));

    Service<PauseService>().SetPause(true);
    RunSeconds(0.1);
    EXPECT_NEAR(GetRuntime().Time().Scale(), 0.25, 0.1);
    // Asking for a pause again must not start the slowdown afresh: 0.22 seconds after the first
    // request the scale is 0.
    Service<PauseService>().SetPause(true);
    RunSeconds(0.12);
    EXPECT_EQ(GetRuntime().Time().Scale(), 0);
    RunSeconds(2);
    EXPECT_EQ(fired, "");

    Service<PauseService>().SetPause(false);
    // The unscaled and the simulation timer ran out during the pause and fire as soon as it ends.
    // The scaled one still has most of its second to wait.
    RunSteps();
    EXPECT_EQ(fired, "ur");
    RunSeconds(0.7);
    EXPECT_EQ(fired, "ur");
    EXPECT_EQ(GetRuntime().Time().Scale(), 1);
    RunSeconds(0.4);
    EXPECT_EQ(fired, "urs");
}

TEST_F(TimeTest, OnlySimulationTimeCountsAStallInFull) {
    Timers().SetUnscaledTimer(1, Note('u'));
    Timers().SetSimulationTimer(1, Note('r'));
    GetPlatform().Stall(5);
    RunSteps();
    EXPECT_EQ(fired, "r");
}

TEST_F(TimeTest, TimersCanBeCancelledAndMayMakeCancelOrFail) {
    Timers().SetTimer(0, Note('x')).Destroy();
    Ref<GameEntity> own, next;
    // The callback destroys its own entity and the next timer while timers are being run, and adds
    // another, which must wait for a later turn.
    own = &Timers().SetTimer(0, [&] {
        own->Destroy();
        next->Destroy();
        Timers().SetTimer(0, Note('b'));
        fired += 'a';
    });
    next = &Timers().SetTimer(0, Note('x'));
    ASSERT_TRUE(RunUntil([&] { return !fired.empty(); }));
    EXPECT_EQ(fired, "a");

    Timers().SetTimer(0.1f, [] { throw Error("broken"); });
    Timers().SetTimer(2, Note('x'));
    // The failing timer must not keep b from firing. The one of two seconds never fires, because
    // the level is loaded anew before it is due.
    Continue();
    RunSeconds(3);
    EXPECT_EQ(fired, "ab");
    EXPECT_EQ(TakeErrors().size(), 1);
}

}  // namespace
}  // namespace Pevrane
