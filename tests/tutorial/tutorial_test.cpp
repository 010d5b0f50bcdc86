/*
 * Plays small levels in the booted game and checks how the tutorial's step moves and what follows
 * from it: input devices, hints, waiting enemies and video clips. The step is state in the game
 * context, which triggers and the player's deeds change, and which the tests read with Step or set
 * with Enter. Most levels share a player who walks along z, so a trigger's distance decides when
 * it is reached. After each change, physics steps and frames have to run before the result is
 * checked, because systems and views react only as time goes on.
 */
#include "common/localization/localize_label.h"
#include "core/input/surface_detectors.h"
#include "core/input/swipe_detectors.h"
#include "core/state/game_state_service.h"
#include "engine/canvas/button.h"
#include "engine/canvas/canvas.h"
#include "engine/video/video_clip.h"
#include "engine/video/video_player.h"
#include "force/frenzy/frenzy_controls.h"
#include "support/game_test.h"
#include "tutorial/play_video_tutorial.h"
#include "tutorial/tutorial_patience.h"

namespace Pevrane {
namespace {

/// A player who walks 5 m a second along z once play begins, in a level that teaches.
constexpr std::string_view walk = R"(
  - {layer: Ground, at: [0, -0.5, 0], components: {BoxCollider: {size: [200, 1, 200]}}}
  - use: templates/player/player
    components: {TweenPath: {speed: 5, waypoints: [[0, 0, 60]]}}
)";

class Tutorial : public GameTest {
protected:
    // Joins the walk, the marker and the given objects into one YAML list, so `objects` has to
    // begin with a line break and indent its items by two spaces. A second call in the same test
    // restarts the runtime first, so nothing is left of the level before.
    void PlayWith(std::string_view objects, bool teaches = true) {
        if (std::exchange(_played, true)) Restart();
        Play(fmt::format("objects:{}{}{}", walk, teaches ? "\n  - {name: Marker, components: {EnableTutorial: }}" : "",
                         objects));
        RunFrames(2);
    }

    std::optional<TutorialState> Step() {
        // Asked first, because a level that teaches nothing has no tutorial component to read.
        if (!Game().hasTutorial()) return std::nullopt;
        return Game().tutorial().state;
    }

    /// Sets the step as a trigger would, and lets the systems and views hear of it.
    void Enter(TutorialState state) {
        Game().ReplaceTutorial(state);
        RunSteps();
        RunFrames(2);
    }

    template <class T>
    T& Device() {
        // Inactive objects are searched too, so a device is found even while its object is
        // switched off.
        T* device = GetRuntime().Scenes().Find<T>(Inactive::Include);
        if (!device) throw Error("the game has no {}", TypeOf<T>().name);
        return *device;
    }

private:
    // Set only by PlayWith; a test that boots in another way has to call Restart itself before
    // PlayWith.
    bool _played = false;
};

TEST_F(Tutorial, TriggersMoveTheStepOnceEachAndOnlyForTheirLayers) {
    PlayWith(R"(
  - {name: ToGrab, use: templates/tutorial/trigger, at: [0, 0, 3], components: {TutorialLayerTrigger: {dstState: Grab}}}
  - name: ForEnemies
    use: templates/tutorial/trigger
    at: [0, 0, 6]
    components: {TutorialLayerTrigger: {dstState: Frenzy, layers: [Enemy]}}
  - name: ToTurret
    layer: Trigger
    at: [0, 0, 9]
    components:
      BoxCollider: {size: [8, 5, 0.5], centre: [0, 2, 0], trigger: true}
      TutorialTrigger: {dstState: EnemyTurret}
)");
    EXPECT_EQ(Step(), TutorialState::Drag);
    // At 5 m a second, the 6 m from the first gate to the last take about 1.2 seconds, so each
    // limit of 2 seconds leaves room.
    ASSERT_TRUE(RunUntil([&] { return Step() == TutorialState::Grab; }, 2));
    EXPECT_FALSE(Object("ToGrab").IsActive());
    ASSERT_TRUE(RunUntil([&] { return Step() == TutorialState::EnemyTurret; }, 2));
    // The player has walked through this gate at 6 m on the way to the one at 9 m. Its object is
    // still active, which shows that it was not used up, as the step alone could have passed
    // through Frenzy unseen.
    EXPECT_TRUE(Object("ForEnemies").IsActive());
    EXPECT_FALSE(Object("ToTurret").IsActive());

    // Each start of play begins again at the first step.
    Service<GameStateService>().SetState(GameState::MainMenu);
    RunFrames(2);
    Service<GameStateService>().SetState(GameState::Gameplay);
    RunFrames(2);
    EXPECT_EQ(Step(), TutorialState::Drag);
}

TEST_F(Tutorial, AFirstTriggerStartsATutorialInALevelWithoutItsMarkerAndOtherwiseThereIsNone) {
    PlayWith("", false);
    RunSeconds(1);
    EXPECT_EQ(Step(), std::nullopt);

    PlayWith(R"(
  - {use: templates/tutorial/trigger, at: [0, 0, 3], components: {TutorialLayerTrigger: {dstState: Swipe}}}
)",
             false);
    // The trigger's presence is not enough to start a tutorial; the player has to walk the 3 m to
    // it.
    EXPECT_EQ(Step(), std::nullopt);
    EXPECT_TRUE(RunUntil([&] { return Step() == TutorialState::Swipe; }, 2));
}

TEST_F(Tutorial, ThePlayersDeedsMoveTheStepsOnAndTheFrenzyStepChargesTheFrenzy) {
    // Doubled braces come out of fmt::format as single ones. The two single pairs take the name
    // and the x position, which puts the things 5 m to either side of the walk.
    constexpr std::string_view thing = R"(
  - name: {}
    at: [{}, 1, 30]
    components:
      Rigidbody: {{mass: 2, useGravity: false}}
      SphereCollider: {{radius: 0.2, trigger: true}}
      SceneObjectEntity: {{componentProcessors: []}}
      AddRigidBodyComponent:
)";
    PlayWith(fmt::format(thing, "Enemy", -5) + fmt::format(thing, "Turret", 5));
    GameEntity& enemy = EntityNamed("Enemy");
    GameEntity& turret = EntityNamed("Turret");
    turret.isTurret(true);
    // A kill is played by setting the enemy flag and taking it away again. The step between lets
    // the systems run while the entity still counts as an enemy. The loss of the flag is left for
    // the caller's next step to handle.
    const auto kill = [&] {
        enemy.isEnemy(true);
        RunSteps();
        enemy.isEnemy(false);
    };
    struct Case {
        TutorialState from;
        const char* deed;
        std::function<void()> act;
        TutorialState to;
    };
    // Deeds that have to leave the step alone stand beside those that move it: a kill ends
    // GrabMove but not Grab, and letting the head go ends EnemyTurret but not Swipe.
    const Case cases[] = {
        {TutorialState::Swipe, "a kill", kill, TutorialState::Done},
        {TutorialState::Done, "a kill", kill, TutorialState::Done},
        {TutorialState::Grab, "a kill", kill, TutorialState::Grab},
        {TutorialState::Grab, "a grab", [&] { enemy.isGrabbed(true); }, TutorialState::GrabMove},
        {TutorialState::GrabMove, "a kill", kill, TutorialState::Done},
        {TutorialState::Swipe, "a grab", [&] { enemy.isGrabbed(true); }, TutorialState::Swipe},
        {TutorialState::EnemyTurret, "a kill", kill, TutorialState::EnemyTurret},
        {TutorialState::EnemyTurret, "a hold", [&] { Game().isHoldForce(true); }, TutorialState::EnemyTurretShoot},
        {TutorialState::EnemyTurretShoot, "a kill", kill, TutorialState::EnemyTurretShoot},
        {TutorialState::EnemyTurretShoot, "the head let go", [&] { turret.isHold(false); }, TutorialState::Done},
        {TutorialState::EnemyTurret, "the head let go", [&] { turret.isHold(false); }, TutorialState::Done},
        {TutorialState::Swipe, "the head let go", [&] { turret.isHold(false); }, TutorialState::Swipe},
    };
    for (const Case& step : cases) {
        SCOPED_TRACE(fmt::format("{} in {}", step.deed, static_cast<int>(step.from)));
        // The flags go back before the step is entered, so that each deed is a real change.
        // Without the hold set here, letting go of the head a second time would change nothing.
        enemy.isGrabbed(false);
        Game().isHoldForce(false);
        turret.isHold(true);
        Enter(step.from);
        step.act();
        RunSteps();
        EXPECT_EQ(Step(), step.to);
    }

    // Starts well below 1, so a full frenzy afterwards has to come from entering the step.
    Game().ReplaceFrenzyLevel(0.2f);
    Enter(TutorialState::Frenzy);
    EXPECT_EQ(Game().frenzyLevel().value, 1);

    // Once the level is over, nothing moves the tutorial but a grab.
    Enter(TutorialState::Swipe);
    Service<GameStateService>().SetGameResult(GameResult::Failure);
    Service<GameStateService>().SetState(GameState::GameOver);
    RunSteps();
    // The same deed in the same step gives Done in the first row of the table, so here it is the
    // end of the level that makes the difference.
    kill();
    RunSteps();
    EXPECT_EQ(Step(), TutorialState::Swipe);
}

TEST_F(Tutorial, EachDeviceIsOffUntilItsStepOrGoesOffInTheStepThatItIsToldAndComesBackWithTheNextLevel) {
    // The placeholder takes the options of DisableSwipeInTutorial. The first half of the test
    // leaves them out, and the second half names a state in which to switch the swipe off.
    constexpr std::string_view gates = R"(
  - name: Gates
    components:
      DisableSwipeInTutorial: {}
      DisableDisplacementInTutorial:
      DisableFrenzyInTutorial:
)";
    const auto devices = [&] {
        const bool frenzy = Device<FrenzyButton>().IsEnabled();
        // The button's component and its canvas group have to agree, or it would look usable while
        // it does nothing, or the reverse.
        EXPECT_EQ(Device<FrenzyButton>().Object().Get<CanvasGroup>().Interactable(), frenzy);
        return std::array{Device<SwipeDetectorContinuous>().IsEnabled(),
                          Device<DisplacementInputDetector>().IsEnabled(), frenzy};
    };
    using Devices = std::array<bool, 3>;  // swipe, displacement, frenzy
    // The next level teaches nothing.
    Write("levels/test", fmt::format("objects:{}\n  - {{name: Marker, components: {{EnableTutorial: }}}}{}", walk,
                                     fmt::format(gates, "")));
    Write("levels/plain", fmt::format("objects:{}", walk));
    Write("config/zones", "ZoneList: {zones: [{levels: [{sceneName: levels/test}, {sceneName: levels/plain}]}]}");
    // Boot would write a zone list of its own with a single level, and there would be no next
    // level to continue to.
    BootWithZones();
    StartPlay();
    RunFrames(2);
    EXPECT_EQ(devices(), (Devices{false, false, false}));
    // Devices come on one after another and stay on: displacement from Grab, the swipe from Swipe,
    // the frenzy from Frenzy. EnemySumo changes nothing.
    const std::pair<TutorialState, Devices> steps[] = {
        {TutorialState::Drag, {false, false, false}},     {TutorialState::Grab, {false, true, false}},
        {TutorialState::EnemySumo, {false, true, false}}, {TutorialState::Swipe, {true, true, false}},
        {TutorialState::Frenzy, {true, true, true}},      {TutorialState::EnemyTurret, {true, true, true}},
    };
    for (const auto& [state, expected] : steps) {
        Enter(state);
        EXPECT_EQ(devices(), expected) << static_cast<int>(state);
    }
    // Only a success leads on to levels/plain; after a failure, Continue would load the same level
    // again.
    Service<GameStateService>().SetGameResult(GameResult::Success);
    Service<GameStateService>().SetState(GameState::GameOver);
    RunSteps();
    Continue();
    EXPECT_EQ(devices(), (Devices{true, true, true}));

    // Needed here because the first half booted without PlayWith, which therefore does not know
    // that a runtime is already in use.
    Restart();
    PlayWith(fmt::format(gates, "{disableOnState: true, stateToDisable: Grab}"));
    // The swipe goes off at Grab and stays off in GrabMove, though only Grab is named. Done and
    // Swipe bring it back, and a second Grab takes it away again.
    const std::pair<TutorialState, bool> swipes[] = {
        {TutorialState::Drag, true}, {TutorialState::Grab, false}, {TutorialState::GrabMove, false},
        {TutorialState::Done, true}, {TutorialState::Grab, false}, {TutorialState::Swipe, true},
    };
    for (const auto& [state, on] : swipes) {
        Enter(state);
        EXPECT_EQ(Device<SwipeDetectorContinuous>().IsEnabled(), on) << static_cast<int>(state);
    }
}

TEST_F(Tutorial, HintsShowInTheirStepsAndTheGameplayHintOnlyPastTheFirstLevels) {
    PlayWith(R"(
  - name: Hints
    layer: UI
    components: {Canvas: }
    children:
      - {name: SwipeHint, components: {TutorialStep: {state: Swipe}}}
      - {name: Always, components: {TutorialStep: {anyStep: true}}}
      - {name: NotInFrenzy, components: {EnableOnTutorial: {disable: true, enableOn: [Frenzy]}}}
      - {name: Video, components: {TutorialVideoStep: {state: Grab}}}
)");
    const auto shown = [&] {
        return std::array{Object("SwipeHint").IsActive(), Object("Always").IsActive(), Object("NotInFrenzy").IsActive(),
                          Object("Video").IsActive()};
    };
    using Shown = std::array<bool, 4>;
    // The columns follow the order in `shown`. With `disable: true`, the list of NotInFrenzy names
    // the steps that hide it, so it is false only in Frenzy. Video goes off again in Done, which
    // shows that it follows its step both ways.
    const std::pair<TutorialState, Shown> steps[] = {
        {TutorialState::Swipe, {true, true, true, false}},
        {TutorialState::Frenzy, {false, true, false, false}},
        {TutorialState::Grab, {false, true, true, true}},
        {TutorialState::Done, {false, true, true, false}},
    };
    for (const auto& [state, expected] : steps) {
        Enter(state);
        EXPECT_EQ(shown(), expected) << static_cast<int>(state);
    }
}

TEST_F(Tutorial, TheGameplayHintComesAfterEnoughLevelsAndFades) {
    const std::string level = fmt::format(R"(objects:{}
  - name: Reminder
    layer: UI
    components: {{Canvas: , CanvasGroup: , GameplayHintTutorial: {{minLevelNum: 1, fadeDelay: 2}}}}
)",
                                          walk);
    Play(level);
    RunFrames(2);
    // No level has been completed yet, which is below the minLevelNum of 1.
    EXPECT_EQ(Get<CanvasGroup>("Reminder").Alpha(), 0);

    Service<GameStateService>().SetGameResult(GameResult::Success);
    Service<GameStateService>().SetState(GameState::GameOver);
    RunSteps();
    // The zone list has one level, so this loads the same text again, now with one completed level
    // behind it.
    Continue();
    StartPlay();
    RunFrames(2);
    EXPECT_EQ(Get<CanvasGroup>("Reminder").Alpha(), 1);
    // Stops just short of the fadeDelay of 2 seconds. The next 0.7 seconds end at 2.6, by which
    // time both the delay and the fade have to be over.
    RunSeconds(1.9);
    EXPECT_EQ(Get<CanvasGroup>("Reminder").Alpha(), 1);
    RunSeconds(0.7);
    EXPECT_EQ(Get<CanvasGroup>("Reminder").Alpha(), 0);
}

TEST_F(Tutorial, AStepHoldsBackTheEnemiesUntilThePlayerHasTriedAGestureOrLongEnoughHasPassed) {
    const std::string crowd = R"(
  - {use: templates/tutorial/trigger, at: [0, 0, 0.8], components: {TutorialLayerTrigger: {dstState: Swipe}}}
  - name: Crowd
    use: templates/encounters/fight
    at: [0, 0, 2]
    components: {AddAwakeTimestampComponent: {awakeDelay: 1}}
    children:
      - {name: Runner, use: templates/enemies/runner, at: [0, 0, 9], turn: [0, 180, 0]}
)";
    const auto awake = [&] { return EntityNamed("Runner").isAwake(); };
    PlayWith(crowd);
    ASSERT_TRUE(RunUntil([&] { return Step() == TutorialState::Swipe; }, 2));
    // Three times the awakeDelay of 1 second, so the delay alone cannot be what keeps the runner
    // asleep.
    RunSeconds(3);
    EXPECT_FALSE(awake());
    // Both pixels are worked out before the finger goes down, while the camera moves on with the
    // game during the gesture. The swipe covers 1 m of ground along z.
    Swipe(PixelOf(Vector3(-2, 0, 4)), PixelOf(Vector3(-2, 0, 5)));
    // Leaves time for the awakeDelay of 1 second to pass after the gesture.
    EXPECT_TRUE(RunUntil(awake, 1.5));

    PlayWith(crowd);
    ASSERT_TRUE(RunUntil([&] { return Step() == TutorialState::Swipe; }, 2));
    // Read once the step has begun, with no gesture made this time, so the difference measures the
    // patience. The tolerance of 1.5 takes in the awakeDelay of 1 second. If the patience grows,
    // the limit of 15 seconds below has to stay above the two together.
    const float began = GetRuntime().Time().Now();
    ASSERT_TRUE(RunUntil(awake, 15));
    EXPECT_NEAR(GetRuntime().Time().Now() - began, TutorialPatienceSystem::patience, 1.5);
}

/// The level's clip panel, with two clips for the swipe's step; the clips are those that the build filmed.
class Clips : public Tutorial {
protected:
    // Both clips name Swipe, and the later entry is the one expected to play. The trigger 2 m
    // ahead leaves time to see that the panel is hidden at first.
    void PlayClips() {
        PlayWith(R"(
  - use: templates/tutorial/video_panel
    components:
      PlayVideoTutorial:
        clips: [{state: Swipe, clip: clips/grab, text: CLIP_GRAB}, {state: Swipe, clip: clips/swipe, text: CLIP_SWIPE}]
  - {use: templates/tutorial/trigger, at: [0, 0, 2], components: {TutorialLayerTrigger: {dstState: Swipe}}}
)");
    }

    PlayVideoTutorial& Panel() { return Get<PlayVideoTutorial>("VideoTutorial"); }
    // Both groups have to be fully opaque, so a panel halfway through a fade does not count as
    // shown.
    bool IsOnShow() {
        return Get<CanvasGroup>("VideoTutorial").Alpha() == 1 && Get<CanvasGroup>("Overlay").Alpha() == 1;
    }
    Button& Close() { return Get<Button>("CloseButton"); }
};

TEST_F(Clips, TheLastClipOfAStepPlaysOverThePausedGameUntilItsButtonFadesInOnRealTimeAndIsPressed) {
    PlayClips();
    EXPECT_FALSE(IsOnShow());
    ASSERT_TRUE(RunUntil([&] { return Step() == TutorialState::Swipe; }, 2));
    RunFrames(2);
    EXPECT_TRUE(IsOnShow());
    EXPECT_TRUE(Game().isPaused());
    VideoPlayer& player = *Panel().player;
    EXPECT_EQ(player.Clip(), GetRuntime().Assets().Load<VideoClip>("clips/swipe"));
    EXPECT_EQ(Get<Common::LocalizeLabel>("Caption").localizeCode, "CLIP_SWIPE");
    EXPECT_FALSE(Close().Responds());

    // It plays on while the game stands still.
    RunSeconds(0.5);
    // Taken after half a second of pause, to be compared after another half. RunSeconds counts
    // frames and not physics steps, so it can wait while the game's time scale is 0.
    const float stood = PositionOf("Player").z;
    RunSeconds(0.5);
    EXPECT_EQ(GetRuntime().Time().Scale(), 0);
    EXPECT_EQ(PositionOf("Player").z, stood);
    // About a second has passed since the panel came up, for which 14 to 18 frames are accepted.
    EXPECT_NEAR(player.FramesShown(), 16, 2);
    EXPECT_EQ(player.Frame().width, 288);
    EXPECT_EQ(player.Frame().height, 512);
    // Two points in the same column differ, so the frame holds a picture and not one flat colour.
    EXPECT_NE(player.Frame().At(144, 300), player.Frame().At(144, 100));
    // The button still has to be dead after about 1 second and alive after about 1.6. As the
    // game's time stands still, only real time can have brought it in.
    EXPECT_FALSE(Close().Responds());
    RunSeconds(0.6);
    ASSERT_TRUE(Close().Responds());
    EXPECT_EQ(PositionOf("Player").z, stood);

    Tap(PixelOf("CloseButton"));
    RunFrames(2);
    EXPECT_FALSE(IsOnShow());
    EXPECT_FALSE(player.IsPlaying());
    EXPECT_FALSE(Game().isPaused());
    // Half a metre takes about 0.1 seconds at walking speed, so the game has really gone on and
    // not just lost its paused flag.
    EXPECT_TRUE(RunUntil([&] { return PositionOf("Player").z > stood + 0.5f; }, 2));
}

TEST_F(Clips, AStepWithoutAClipShowsNoPanelAndAClipThatWasNeverMadeIsReported) {
    PlayClips();
    // The panel's clips are all for Swipe, so this step finds none and must not pause the game
    // either.
    Enter(TutorialState::Grab);
    EXPECT_FALSE(IsOnShow());
    EXPECT_FALSE(Game().isPaused());

    // Keep takes over the clip and gives back a pointer to it, so the reference stays good after
    // the temporary unique_ptr is gone.
    VideoClip& missing = *GetRuntime().Assets().Keep(std::make_unique<VideoClip>());
    missing.baked = "clips/nothing.ogv";
    // Wrapped in a lambda so that the matcher makes the call itself and can catch what it throws.
    // Naming a file that does not exist is no error until the bytes are asked for.
    EXPECT_THAT([&] { missing.Bytes(GetRuntime().Assets()); },
                testing::ThrowsMessage<Error>(testing::HasSubstr("has not been made: build the filmed target")));
}

}  // namespace
}  // namespace Pevrane
