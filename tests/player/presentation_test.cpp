/*
 * Checks how the player's actions are seen and heard: the gestures and tilt of the hands, the hum
 * of a grab, footsteps, cries and the upgrade effect. The tests set game state by hand or use the
 * finger, run a few frames and read the animator's state, the hands' rotation or the audio
 * sources. A gesture has to be read soon after its cause, since the hands go back to rest.
 */
#include "core/signals/signal.h"
#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/particles/particle_system.h"
#include "feedback/sound/sound_service.h"
#include "force/hold/force_hold_config.h"
#include "force/level/incremental_config.h"
#include "player/player_test.h"
#include "player/presentation/hands.h"

namespace Pevrane {
namespace {

class Presentation : public PlayerTest {
protected:
    // With a step in every frame, systems and views both see what the test does between frames.
    Presentation() { options.framesPerSecond = 50; }

    Animator& Hands() { return *Object("HandsPivot").FindInChildren<Animator>(); }
    std::string Gesture() {
        RunFrames(2);
        return Hands().StateName();
    }
    std::string GestureFor(Vector3 swipe) {
        // Gives the gesture before time to end, so that the state read afterwards belongs to this
        // swipe.
        RunSeconds(1);
        Game().CreateEntity().AddForceSwipeCasted(swipe);
        return Gesture();
    }

    /// Holds the finger on a crate until the grab is confirmed.
    void Grab(std::string_view name) {
        Hold(PixelOf(name));
        ASSERT_TRUE(RunUntil([&] { return Game().isConfirmedGrab(); }, 2));
    }
};

TEST_F(Presentation, TheHandsPushTheWayOfASwipeAsTheCameraSeesIt) {
    Play(Level("", "[[200, 0, 0]]"));
    // The view looks along x, which puts -z on its right and +z on its left. The swipe (0.95, 0,
    // 0.3) leans left but is mostly forward, and counts as forward.
    const std::pair<Vector3, const char*> swipes[] = {{{0, 0, -1}, "PushRight"},
                                                      {{0, 0, 1}, "PushLeft"},
                                                      {{0.95f, 0, 0.3f}, "PushForward"},
                                                      {{-1, 0, 0}, "PushBack"}};
    for (const auto& [direction, gesture] : swipes) EXPECT_EQ(GestureFor(direction), gesture);
    EXPECT_NEAR(Hands().GetFloat("Speed"), 4, 0.01);

    // Out of control, the hands ignore a swipe but still show the frenzy and the hold.
    Player().isUncontrolled(true);
    EXPECT_EQ(GestureFor(Axis::right), "Rest");
    Game().ReplaceFrenzyUsed(10, GetRuntime().Time().Now());
    EXPECT_EQ(Gesture(), "Frenzy");
    Game().isHoldForce(true);
    EXPECT_EQ(Gesture(), "Hold");
    RunSeconds(1.5);
    EXPECT_NEAR(Hands().GetFloat("Speed"), 0, 0.01);
    Game().isHoldForce(false);
    EXPECT_EQ(Gesture(), "HoldRelease");
}

TEST_F(Presentation, AGrabIsActedAndHeardUntilItOrTheLevelEnds) {
    Play(R"(objects:
  - {use: templates/player/player, turn: [0, 90, 0]}
  - {use: templates/track/straight_16, turn: [0, 90, 0]}
  - {name: Load, use: templates/props/crate, at: [8, 0.45, -1.5]}
)");
    // Asked anew each time, because the loop is there only while the grab lasts; afterwards the
    // result is empty.
    const auto hum = [&] { return Service<SoundService>().GetLoop(Config<SoundConfig>().forceGrab); };
    const auto tilt = [&] { return EulerAngles(Object("HandsPivot").GetTransform().LocalRotation()); };

    Grab("Load");
    EXPECT_EQ(Gesture(), "Grab");
    ASSERT_TRUE(hum());
    // The hum fades in: below 0.7 just after the grab, and full a second later.
    EXPECT_LT(hum()->Volume(), 0.7);
    RunSeconds(1);
    EXPECT_EQ(hum()->Volume(), 1);
    EXPECT_GT(tilt().y, 2) << "toward the crate on the right";
    EXPECT_GT(tilt().x, 2);

    Release();
    EXPECT_EQ(Gesture(), "ReleaseGrab");
    EXPECT_FALSE(hum());

    Continue();
    StartPlay();
    RunSeconds(1);
    Grab("Load");
    // This time death ends the grab while the finger is still down, and the hum must stop all the
    // same.
    Player().isDead(true);
    RunSteps(3);
    EXPECT_FALSE(hum());
    Continue();
    EXPECT_EQ(Gesture(), "Rest");
    EXPECT_FALSE(hum());
    EXPECT_THAT(tilt(), IsNear(Vector3(0), 0.1f));
}

TEST_F(Presentation, WhileTheyHoldSomethingTheHandsRollAndTiltWithTheFingerAndKeepTheirPoseWithout) {
    // With the input (0.5, -1) these limits give a roll of 0.5 * 20 = 10 degrees and a tilt of 1 *
    // 10 = 10.
    Config<ForceHoldConfig>().handsRotationMaxAngles = {20, 10};
    Play(Level());
    const auto turnFrom = [&](Quaternion pose) {
        return Angle(Object("HandsPivot").GetTransform().LocalRotation(), pose);
    };
    // Half to the right rolls them by half the first limit, and all the way down tilts them up by the second.
    const Quaternion steered = AngleAxis(-10, Axis::forward) * AngleAxis(10, Axis::right);
    Game().isHoldForce(true);
    Input().ReplaceDirectionInput({0.5f, -1});
    RunSeconds(1);
    EXPECT_LT(turnFrom(steered), 0.2f);

    // Without input the pose stays as it was. It is the end of the hold that brings the hands back
    // to no rotation.
    Input().RemoveDirectionInput();
    RunSeconds(0.5);
    EXPECT_LT(turnFrom(steered), 0.2f);
    Game().isHoldForce(false);
    RunSeconds(0.5);
    EXPECT_LT(turnFrom(Quaternion()), 0.1f);
}

TEST_F(Presentation, AnUpgradeIsShownOnTheHandsThatAreWornByThen) {
    // The second pair has no behaviour of its own, so the one on the first pair has to drive it.
    Boot(Level("  - {name: NewSkin, use: templates/player/hands, remove: [HandsAnimationBehaviour]}"));
    auto& behaviour = Get<HandsAnimationBehaviour>("HandsPivot");
    behaviour.upgradeDelay = 1;
    RaiseSignal(GetContexts(), Config<IncrementalConfig>().forceUpgraded);
    RunSeconds(0.9);
    Animator& worn = *Object("NewSkin").FindInChildren<Animator>();
    // The swap comes 0.9 seconds after the signal, and the effect is due at 1. By 1.1 it must have
    // played on the new pair, with the old one left at rest.
    behaviour.ChangeAnimator(worn);
    RunSeconds(0.2);

    EXPECT_EQ(worn.StateName(), "Upgrade");
    EXPECT_TRUE(Object("NewSkin").FindInChildren<ParticleSystem>()->IsPlaying());
    EXPECT_EQ(Gesture(), "Rest");
    EXPECT_FALSE(Object("HandsPivot").FindInChildren<ParticleSystem>()->IsPlaying());
}

TEST_F(Presentation, FootstepsKeepTimeAndOnlyThePlayerCries) {
    Config<SoundConfig>().timeBetweenSteps = 1;
    Boot(Level(Dummy("Other", {9, 0, 0})));
    const auto soundsIn = [&](int frames) {
        AudioSource& source = *Meta().audioSource().oneShot;
        int sounds = 0;
        for (int frame = 0; frame < frames; ++frame) {
            // Silenced before each frame, so a source that plays afterwards was started in that
            // very frame. A long sound is not counted twice.
            source.Stop();
            RunFrames();
            sounds += source.IsPlaying();
        }
        return sounds;
    };
    EXPECT_EQ(soundsIn(100), 0);
    StartPlay();
    // At 50 frames a second this is 3.5 seconds, which holds three steps one second apart.
    EXPECT_EQ(soundsIn(175), 3);

    // The hold stops the footsteps, so whatever is heard from here on comes from the damage.
    Game().isHoldForce(true);
    RunSteps(2);
    EntityNamed("Other").ReplaceDamageTimestamp(0, Vector3(0), nullptr);
    EXPECT_EQ(soundsIn(100), 0);
    Player().ReplaceDamageTimestamp(0, Vector3(0), &EntityNamed("Other"));
    EXPECT_EQ(soundsIn(100), 1);
}

TEST_F(Presentation, ABodyRunsAndPushesAlongItsOwnAxes) {
    Play(R"(objects:
  - use: templates/player/player
    components: {TweenPath: {waypoints: [[0, 0, 200]]}}
    children: [{name: Torso, use: templates/figures/hands, turn: [0, 90, 0], components: {PlayerAnimationBehaviour: }}]
)");
    RunSeconds(1);
    EXPECT_NEAR(Get<Animator>("Torso").GetFloat("Speed"), 4, 0.01);
    // The swipe goes up the screen, along z. The torso is turned to face x, so that way lies on
    // its left.
    Swipe({270, 500}, {270, 800});
    RunFrames(2);
    EXPECT_EQ(Get<Animator>("Torso").StateName(), "PushLeft");
}

}  // namespace
}  // namespace Pevrane
