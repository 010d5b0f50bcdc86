/*
 * Plays strokes, holds and taps on a simulated pointer and checks the swipes, joystick,
 * displacement and aim assist queue that the game makes of them. Begin sets the limits in inches,
 * boots and then starts to collect swipes, so it comes before any touch in a test. A swipe lives
 * for one simulation step, which is why the fixture gathers swipes as they are added instead of
 * looking for them afterwards.
 */
#include "core/input/input_config.h"
#include "core/input/swipe_detectors.h"
#include "core/time/pause_service.h"
#include "engine/physics/collider.h"
#include "support/game_test.h"

namespace Pevrane {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// On a screen of 200 pixels to the inch.
class InputTest : public GameTest {
protected:
    InputTest() { options.screen = {600, 1100}; }

    void Begin(std::string_view level = "objects: []") {
        // At 200 pixels to the inch the strength rises from 0 at 50 pixels to 1 at 150. A stroke
        // of 100 gives (100 - 50) / (150 - 50) = 0.5, one of 45 gives no swipe, and one of 300
        // stays at 1.
        Config<InputConfig>().swipe = {.time = 0.2f, .minDistance = 0.25f, .maxDistance = 0.75f};
        // The joystick is at full strength 100 pixels from its centre, and the centre trails the
        // finger by at most 200.
        Config<InputConfig>().joystic = {.size = 0.5f, .dragSize = 1};
        Boot(level);
        RunSeconds(1.5);
        Input().GetGroup(InputMatcher::Swipe).OnEntityAdded(&_watcher, [this](InputEntity& swipe) {
            _swipes.emplace_back(swipe.swipe().direction, 0);
        });
    }

    std::vector<Vector3> TakeSwipes() { return std::exchange(_swipes, {}); }
    Vector3 Joystick() { return {Input().directionInput().value, 0}; }
    Vector3 Displacement() { return {Input().displacementInput().value, 0}; }

    const Vector2 middle{300, 550};

private:
    Referable _watcher;
    std::vector<Vector3> _swipes;
};

TEST_F(InputTest, TheEndOfAStrokeBecomesASwipeAsStrongAsItIsLong) {
    Begin();
    StartPlay();
    struct Case {
        Vector2 stroke;
        float seconds;
        std::optional<Vector3> direction;
    };
    // The slow stroke moves at 100 pixels a second, which is about 20 pixels in 0.2 seconds and
    // less than the 50 a swipe needs.
    const Case cases[] = {
        {{0, 0}, 0.1f}, {{0, 45}, 0.1f}, {{0, 100}, 0.1f, {{0, 0.5f, 0}}}, {{-180, 240}, 0.1f, {{-0.6f, 0.8f, 0}}},
        {{200, 0}, 2},  // long, but hardly moving at the end
    };
    for (const Case& row : cases) {
        Swipe(middle, middle + row.stroke, row.seconds);
        if (row.direction) {
            EXPECT_THAT(Input().swipeEntity()->previousPosition().value, IsNear({middle, 0}));
            EXPECT_THAT(Input().swipeEntity()->position().value, IsNear({middle + row.stroke, 0}));
            EXPECT_THAT(TakeSwipes(), ElementsAre(IsNear(*row.direction)));
        }
        // After one step the swipe must be gone. For the rows without a direction nothing was
        // taken before, so the next check also proves that they made no swipe.
        RunSteps();
        EXPECT_THAT(TakeSwipes(), IsEmpty());
        EXPECT_FALSE(Input().hasSwipe());
    }

    // A tap within one frame leaves nothing behind from which the next tap would seem to be a stroke.
    GetPlatform().PressPointer(middle);
    GetPlatform().ReleasePointer(middle);
    RunFrames(2);
    // This tap is 250 pixels from the last one, far enough to pass for a full swipe if the old
    // point were still kept.
    Tap({100, 400});
    EXPECT_THAT(TakeSwipes(), IsEmpty());
}

TEST_F(InputTest, ASecondSwipeBeforeTheNextStepReplacesTheFirst) {
    Begin();
    StartPlay();
    std::vector<Vector3> strokes;
    SwipeDetectorContinuous::Swipe().Add([&](Vector3 stroke) { strokes.push_back(stroke); });
    // With time at a standstill no step runs between the two strokes, so the first swipe is still
    // waiting when the second comes. Listeners hear of both, in pixels, while the input keeps the
    // last.
    GetRuntime().Time().SetScale(0);
    Swipe(middle, middle + Vector2(200, 0));
    Swipe(middle, middle + Vector2(0, 200));
    EXPECT_THAT(strokes, ElementsAre(IsNear({200, 0, 0}), IsNear({0, 200, 0})));
    EXPECT_THAT(Vector3(Input().swipe().direction, 0), IsNear({0, 1, 0}));
}

TEST_F(InputTest, TheTouchThatStartsPlayAlreadySteersAndAPauseFreezesIt) {
    Begin();
    Hold(middle);
    EXPECT_EQ(State(), GameState::Gameplay);
    EXPECT_TRUE(Input().screenInputEntity()->isPressed());
    DragTo(middle + Vector2(50, 0));
    EXPECT_THAT(Joystick(), IsNear({0.5f, 0, 0}));

    // The joystick's centre is dragged along, and the displacement's origin is not.
    DragTo(middle);
    // The finger at 300 pulls the centre up to 100. Back at 50 it is 50 pixels below the centre,
    // which gives -0.5, while the displacement is still measured from the first touch: 50 of 200
    // pixels, or 0.25.
    DragTo(middle + Vector2(0, 300));
    DragTo(middle + Vector2(0, 50));
    EXPECT_THAT(Joystick(), IsNear({0, -0.5f, 0}));
    EXPECT_THAT(Displacement(), IsNear({0, 0.25f, 0}));
    // The request moves the origin to where the finger is now, so the next 100 pixels sideways
    // count as 0.5 and the height counts as 0.
    Input().CreateEntity().isDisplacementOriginRequest(true);
    RunSteps();
    DragTo(middle + Vector2(100, 50));
    EXPECT_THAT(Displacement(), IsNear({0.5f, 0, 0}));
    RunSeconds(0.5);
    Release();
    EXPECT_FALSE(Input().hasDirectionInput() || Input().hasDisplacementInput());
    EXPECT_FALSE(Input().screenInputEntity()->isPressed());

    Service<PauseService>().SetPause(true);
    Hold({100, 300});
    DragTo({100, 700});
    EXPECT_FALSE(Input().hasDirectionInput() || Input().screenInputEntity()->isPressed());
    Release();
    EXPECT_THAT(TakeSwipes(), IsEmpty());
}

TEST_F(InputTest, AFingerLiftedDuringAPauseStopsSteeringWhenPlayGoesOn) {
    Begin();
    Hold(middle);
    DragTo(middle + Vector2(100, 0));
    Service<PauseService>().SetPause(true);
    Release();
    // The direction is frozen during the pause, even though the finger is up. It is cleared once
    // frames run after the pause.
    EXPECT_THAT(Joystick(), IsNear({1, 0, 0}));

    Service<PauseService>().SetPause(false);
    RunFrames();
    EXPECT_FALSE(Input().hasDirectionInput() || Input().hasDisplacementInput());
}

TEST_F(InputTest, TheAimAssistQueuesWhatTheFingerHasJustPassedOverInPlainView) {
    // The assist is set before the level boots. Hidden stands behind the nearer and larger Cover,
    // so a stroke from Left to Right passes over it without queueing it.
    Config<InputConfig>().aimAssist = {.time = 0.5f, .size = 0.1f};
    Begin(R"(
objects:
  - {use: templates/player/player}
  - {name: Left, at: [-2, 1.6, 10], layer: Obstacle, components: {BoxCollider: }}
  - {name: Hidden, at: [0, 1.6, 10], layer: Obstacle, components: {BoxCollider: }}
  - {name: Cover, at: [0, 1.6, 8], layer: Wall, components: {BoxCollider: {size: 1.5}}}
  - {name: Right, at: [2, 1.6, 10], layer: Obstacle, components: {BoxCollider: }}
)");
    StartPlay();
    const auto queued = [&] {
        std::string names;
        for (const ScreencastEntry& entry : Input().screncast().queue) names += entry.collider->Object().Name();
        return names;
    };

    Hold(PixelOf("Left"), 0.1f);
    DragTo(PixelOf("Right"), 0.3f);
    EXPECT_EQ(queued(), "LeftRight");
    // Left was passed more than half a second ago and drops out; the finger still rests on Right,
    // which stays.
    RunSeconds(0.5);
    EXPECT_EQ(queued(), "Right");

    Object("Right").Destroy();
    RunFrames();
    EXPECT_FALSE(Input().screncast().queue.First());
    Release();
    Continue();
    EXPECT_TRUE(Input().screncast().queue.IsEmpty());
}

TEST_F(InputTest, TheDiscreteDetectorGivesTheVelocityOfAQuickStrokeDuringPlay) {
    Begin("objects: [{components: {SwipeDetector: }}]");
    // With the continuous detector off, a swipe can come from the discrete one alone.
    GetRuntime().Scenes().Find<SwipeDetectorContinuous>()->SetEnabled(false);
    StartPlay();
    Swipe(middle, middle + Vector2(0, 200), 0.3f);
    Tap(middle);
    EXPECT_THAT(TakeSwipes(), IsEmpty());
    Swipe(middle, middle + Vector2(0, 200), 0.08f);
    // This swipe carries a velocity instead of a strength from 0 to 1: 2000 corresponds to 200
    // pixels in 0.1 seconds. The same stroke over 0.3 seconds was too slow to count.
    EXPECT_THAT(TakeSwipes(), ElementsAre(IsNear({0, 2000, 0}, 1)));
}

}  // namespace
}  // namespace Pevrane
