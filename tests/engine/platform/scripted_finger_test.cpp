/*
 * Runs a ScriptedFinger's gestures frame by frame and compares the real times of its presses with
 * its limits, while game time runs at a fifth of its speed.
 */
#include "engine/platform/scripted_finger.h"

#include "support/scene_test.h"

namespace Engine {
namespace {

class ScriptedFingerTest : public SceneTest {
protected:
    /// Real seconds from now to each press that reaches the game while the gestures are made.
    std::vector<double> PressesOf(Routine gestures) {
        const double start = GetRuntime().Time().PreciseRealNow();
        const RoutineHandle running = GetRuntime().Routines().Start(std::move(gestures));
        std::vector<double> presses;
        while (running.IsRunning()) {
            RunFrames();
            if (GetRuntime().Input().PointerWentDown()) presses.push_back(GetRuntime().Time().PreciseRealNow() - start);
        }
        return presses;
    }
};

Routine ReactAndHammer(ScriptedFinger* finger) {
    co_await finger->React();
    co_await finger->Tap({10, 10});
    co_await finger->Swipe({10, 10}, {10, 90}, 0.05f);
    co_await finger->React();
    co_await finger->Tap({10, 10});
}

TEST_F(ScriptedFingerTest, ItKeepsToItsReactionTimeAndItsPaceInSlowMotionToo) {
    options.framesPerSecond = 1000;
    GetRuntime().Time().SetScale(0.2f);
    ScriptedFinger finger(GetPlatform(), GetRuntime().Time());
    finger.SetLimits({.reactionTime = 0.25, .pressInterval = 0.5});

    // The first press waits for the reaction, 0.25 s. The swipe follows 0.5 s later, at 0.75. The
    // second reaction is over by about 1.05, but the press interval holds the last tap back until
    // 1.25.
    EXPECT_THAT(PressesOf(ReactAndHammer(&finger)), testing::Pointwise(testing::DoubleNear(0.01), {0.25, 0.75, 1.25}));
}

}  // namespace
}  // namespace Engine
