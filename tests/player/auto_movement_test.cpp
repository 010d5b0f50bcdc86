/*
 * Checks when the player runs, stands and changes speed on the way along the level. Movement
 * requests, checkpoints, grabs, holds, revives and enemies all act on the same moving state and
 * its single timer, and most tests set two of them against each other. A test loads a level from
 * YAML, sets flags on entities by hand, lets steps pass so that the game reacts, and then measures
 * the speed or the time until the player starts or stops.
 */
#include "engine/physics/collider.h"
#include "engine/physics/force_mode.h"
#include "player/health/revive_popup.h"
#include "player/path/movement_request.h"
#include "player/player_test.h"

namespace Pevrane {
namespace {

using testing::HasSubstr;

// The player's normal speed in units a second; the checkpoints' time scales multiply it.
constexpr float run = 4;

class AutoMovement : public PlayerTest {
protected:
    // With a step in every frame, what the test does between frames is seen before the frame's cleanup.
    AutoMovement() { options.framesPerSecond = 50; }

    // All requests are made before the step runs, so they compete within that one step. Separate
    // calls are granted one after the other.
    void Request(const std::vector<MovementRequest>& requests) {
        for (const MovementRequest& request : requests) RequestMovement(Game(), request);
        RunSteps();
    }

    // ASSERT_TRUE leaves the function it stands in, which therefore has to return void. The
    // calling test carries on after a failure here.
    void RunTo(std::string_view checkpoint) {
        ASSERT_TRUE(RunUntil([&] { return EntityNamed(checkpoint).isReached(); })) << checkpoint;
    }

    /// 5 when it never comes to that.
    float SecondsUntilMoving(bool moving) {
        // A wait that runs out reads as about 5, so a real wait must stay well below that to be
        // told apart from it. The longest one measured in these tests is 3.
        const float start = GetRuntime().Time().Now();
        RunUntil([&] { return Player().isMoving() == moving; }, 5);
        return GetRuntime().Time().Now() - start;
    }
};

// The request made before play does not move the player yet. After Continue no request is made at
// all and the run still begins, so it is the start of play that sets the player going.
TEST_F(AutoMovement, RunsFromTheStartOfPlayUntilTheGameIsOver) {
    Boot(Level());
    Request({{.shouldMove = true}});
    EXPECT_EQ(Speed(), 0);
    StartPlay();
    EXPECT_NEAR(Speed(), run, 0.01);
    Player().isDead(true);
    EXPECT_EQ(Speed(), 0);

    Continue();
    EXPECT_THAT(PositionOf("Player"), IsNear({0, 0, 0}));
    StartPlay();
    EXPECT_NEAR(Speed(), run, 0.01);
}

// The cases pin down a ranking, from strongest to weakest: delayed move, delayed stop, lasting
// move, lasting stop, timed move, timed stop. A request that its ignore flag rules out in the
// present state drops out before the ranking, and among equals the earlier one is kept.
TEST_F(AutoMovement, GrantsTheMostUrgentRequestOfAStep) {
    constexpr MovementRequest go{.shouldMove = true};
    constexpr MovementRequest stop{};
    const struct {
        const char* what;
        bool movingBefore;
        std::vector<MovementRequest> requests;
        // The state right after the step. For a delayed winner that is still the old state: a stop
        // with a delay of 1 leaves a running player running for now.
        bool moving;
        // Seconds until the state flips. Empty means that no timer may exist, so the state is
        // there to stay.
        std::optional<float> turnsAfter;
    } cases[] = {
        {"a move beats a stop", false, {stop, go}, true, {}},
        {"a lasting stop beats a timed one", true, {{.duration = 1}, stop}, false, {}},
        {"a lasting stop beats a timed move", false, {{.shouldMove = true, .duration = 1}, stop}, false, {}},
        {"a timed move beats a timed stop", false, {{.duration = 2}, {.shouldMove = true, .duration = 1}}, true, 1},
        {"a delayed stop beats a prompt move", true, {go, {.delay = 1}}, true, 1},
        {"a delayed move beats a delayed stop", false, {{.delay = 1}, {.shouldMove = true, .delay = 2}}, false, 2},
        {"of equals the first wins", true, {{.duration = 2}, {.duration = 1}}, false, 2},
        {"an ignored move is no rival", true, {{.shouldMove = true, .ignoreIfMoving = true}, stop}, false, {}},
        {"nor is an ignored stop", false, {{.delay = 1, .ignoreIfStopped = true}, go}, true, {}},
        {"a timed stop does not start who stood already", false, {{.duration = 1}}, false, {}},
        {"a duration next to nothing lasts", true, {{.duration = 0.005f}}, false, {}},
    };
    Play(Level());
    for (const auto& each : cases) {
        SCOPED_TRACE(each.what);
        // A lasting request brings the player into the starting state in a step of its own, so
        // that it does not compete with the requests under test.
        Request({{.shouldMove = each.movingBefore}});
        Request(each.requests);
        EXPECT_EQ(Player().isMoving(), each.moving);
        EXPECT_EQ(Game().hasPlayerMovementTimer(), each.turnsAfter.has_value());
        // Waiting for the flip also uses up the timer, so none is carried over into the next case.
        if (each.turnsAfter) {
            EXPECT_NEAR(SecondsUntilMoving(!each.moving), *each.turnsAfter, 0.03);
        }
    }
}

TEST_F(AutoMovement, KeepsOneTimer) {
    Play(Level());
    Request({{.duration = 1}});
    // The player already stands, so this changes nothing and the first timer runs on: the wait is
    // 1 second, not 3.
    Request({{.duration = 3}});
    EXPECT_NEAR(SecondsUntilMoving(true), 1, 0.05) << "a timed stop that changes nothing leaves the timer";

    Request({{.duration = 1}});
    // A default request is a stop without duration. It removes the timer that would have ended the
    // stop before it, and the player stands until the wait gives up.
    Request({{}});
    EXPECT_NEAR(SecondsUntilMoving(true), 5, 0.05) << "any other cancels it";

    // The two times follow each other: 1 second of standing, then 2 of running.
    Request({{.shouldMove = true, .delay = 1, .duration = 2}});
    EXPECT_NEAR(SecondsUntilMoving(true), 1, 0.03);
    EXPECT_NEAR(SecondsUntilMoving(false), 2, 0.03) << "a delayed request keeps its duration";
}

// The player meets the checkpoints in the order of their z. Both groups stand at x = 9, beside the
// path, and die only when the test says so.
TEST_F(AutoMovement, WaitsAtCheckpoints) {
    Boot(Level(Dummy("First", {9, 0, 0}) + Dummy("Second", {9, 0, 0}) + R"(
  - {use: templates/checkpoints/start, components: {AddDurationComponent: {duration: 1}}}
  - {use: templates/checkpoints/repeated_pause, at: [0, 0, 4], components: {AddDurationComponent: {duration: 3}}}
  - use: templates/checkpoints/stop
    at: [0, 0, 8]
    components: {AddKillEnemyGroupsComponent: {enemyGroupsToKill: [/First, /Second]}, AddDelayComponent: {delay: 2}}
  - {use: templates/checkpoints/ground, at: [0, 0, 12], components: {TemporaryGroundCollider: {groundCollider: /Slab}}}
  - {name: Slab, active: false}
  - name: Cleared
    use: templates/checkpoints/stop
    at: [0, 0, 16]
    remove: [AddDelayComponent]
    components: {AddKillEnemyGroupsComponent: {enemyGroupsToKill: [/First]}}
)"));
    StartPlay();
    EXPECT_NEAR(SecondsUntilMoving(true), 1, 0.05);

    RunTo("RepeatedPause");
    EXPECT_NEAR(SecondsUntilMoving(true), 3, 0.03);
    // A repeated checkpoint gives up its reached mark once its pause is over.
    EXPECT_FALSE(EntityNamed("RepeatedPause").isReached());
    EXPECT_FALSE(Game().isActiveAutoPathCP());

    RunTo("Stop");
    EXPECT_THAT(PositionOf("Player"), IsNear({0, 0, 8}, 0.1f));
    EntityNamed("First").isDead(true);
    // Letting go of a hold normally sets the player running again, as a later test shows. Here it
    // must not override the stop.
    Game().isHoldForce(true);
    RunSteps();
    Game().isHoldForce(false);
    EXPECT_NEAR(SecondsUntilMoving(true), 5, 0.05) << "neither one group of two nor a release lets the player on";
    EntityNamed("Second").isDead(true);
    // The delay of 2 seconds counts from the death of the last group, not from the arrival.
    EXPECT_NEAR(SecondsUntilMoving(true), 2, 0.05);

    EXPECT_FALSE(Object("Slab").IsActive());
    RunTo("Ground");
    EXPECT_TRUE(Object("Slab").IsActive());

    // Its group died back at the first stop, so there is nothing to wait for. The template's delay
    // is removed, or it would show up in the measured time.
    RunTo("Cleared");
    EXPECT_LT(SecondsUntilMoving(true), 0.03);
}

TEST_F(AutoMovement, StandsForAGrabAHoldAndARevive) {
    Play(Level(Dummy("Grabber")));
    GameEntity& grab = EntityNamed("Grabber");
    grab.isConfirmedGrab(true);
    EXPECT_EQ(Speed(), 0);
    grab.isConfirmedGrab(false);
    EXPECT_NEAR(Speed(), run, 0.01);

    grab.isConfirmedGrab(true);
    // The grab needs a step of its own to stop the player. The swap for a hold then falls between
    // two steps, so no step sees the player free.
    RunSteps();
    grab.isConfirmedGrab(false);
    Game().isHoldForce(true);
    EXPECT_EQ(Speed(), 0) << "the grab has turned into a hold";
    Game().isHoldForce(false);
    EXPECT_NEAR(Speed(), run, 0.01);

    grab.isConfirmedGrab(true);
    // The revive is asked for while the grab still holds the player, and the end of the grab must
    // not start the run while it is pending.
    Meta().isReviveRequest(true);
    RunSteps();
    grab.isConfirmedGrab(false);
    EXPECT_EQ(Speed(), 0);
}

TEST_F(AutoMovement, AReviveDoesNotStrandThePlayerAtACheckpoint) {
    Play(Level(Dummy("Group", {9, 0, 0}) + R"(
  - {name: Rest, use: templates/checkpoints/pause, at: [0, 0, 2], components: {AddDurationComponent: {duration: 2}}}
  - name: Fight
    use: templates/checkpoints/stop
    at: [0, 0, 4]
    components: {AddKillEnemyGroupsComponent: {enemyGroupsToKill: [/Group]}, AddDelayComponent: {delay: 1}}
)"));
    // The popup stays up for 3 seconds, longer than either checkpoint's own wait. A result of 2 or
    // 1 therefore shows that the wait did not run out behind the popup and was not dropped either.
    const auto secondsAfterRevive = [&] {
        RunSteps(2);
        Meta().isReviveRequest(true);
        RunSeconds(3);
        Get<RevivePopupBehaviour>("RevivePopup").Accept();
        return SecondsUntilMoving(true);
    };
    RunTo("Rest");
    EXPECT_NEAR(secondsAfterRevive(), 2, 0.05);

    RunTo("Fight");
    EXPECT_NEAR(secondsAfterRevive(), 5, 0.05) << "the fight goes on";
    EntityNamed("Group").isDead(true);
    // Here the group has just died, so what remains is the delay of 1 second.
    EXPECT_NEAR(secondsAfterRevive(), 1, 0.05);
}

TEST_F(AutoMovement, NorDoesAGrabInTheStepOfArrival) {
    Play(Level(Dummy("Grabber", {9, 0, 0}) + R"(
  - {use: templates/checkpoints/pause, at: [0, 0, 50], components: {AddDurationComponent: {duration: 2}}}
)"));
    // Moving the checkpoint from far ahead to just behind the player makes it count as reached in
    // the very next step, the same one in which the grab takes hold.
    Object("Pause").GetTransform().SetPosition(PositionOf("Player") - Axis::forward * 0.5f);
    EntityNamed("Grabber").isConfirmedGrab(true);
    RunSteps();
    ASSERT_TRUE(EntityNamed("Pause").isReached());
    EntityNamed("Grabber").isConfirmedGrab(false);
    EXPECT_NEAR(SecondsUntilMoving(true), 2, 0.05);
}

TEST_F(AutoMovement, AStopMayShareItsPlaceWithOtherCheckpoints) {
    Play(Level(Dummy("Group", {9, 0, 0}) + R"(
  - {name: Before, use: templates/checkpoints/pass, at: [0, 0, 2]}
  - {use: templates/checkpoints/stop, at: [0, 0, 2], components: {AddKillEnemyGroupsComponent: {enemyGroupsToKill: [/Group]}}}
  - {name: After, use: templates/checkpoints/pass, at: [0, 0, 2]}
)"));
    RunTo("Stop");
    EXPECT_TRUE(EntityNamed("Before").isReached() && EntityNamed("After").isReached());
    EXPECT_EQ(Speed(), 0);
    EntityNamed("Group").isDead(true);
    // The stop template brings a delay of its own, which "Cleared" above has to remove, so this
    // gives an upper bound instead of an exact time.
    EXPECT_LT(SecondsUntilMoving(true), 2);
}

TEST_F(AutoMovement, AStopThatListsNoGroupsIsRefused) {
    EXPECT_THAT(LoadError("objects: [{use: templates/checkpoints/stop}]"),
                testing::AllOf(HasSubstr(".yaml:"), HasSubstr("enemyGroupsToKill")));
}

TEST_F(AutoMovement, WaitsForAnAttackerBehind) {
    Play(Level(Dummy("Foe", {30, 0, 4})));
    GameEntity& foe = EntityNamed("Foe");
    foe.isEnemy(true);
    foe.isAggro(true);
    // Two seconds of running would lead to z = 8. The player stops shortly after passing the foe
    // at z = 4, although it is 30 units off to the side.
    RunSeconds(2);
    EXPECT_LT(PositionOf("Player").z, 4.5);
    EXPECT_GT(PositionOf("Player").z, 4);

    foe.isEnemy(false);
    EXPECT_LT(SecondsUntilMoving(true), 0.55);
    EXPECT_NEAR(Speed(), run, 0.01);
}

// A speed-up ends with the next enemy lost, and a slow-down with a group ends once that group is
// dead. A slow-down without a group outlasts the loss of an enemy. With a normal speed of 4, the
// scales 1.5, 0.4 and 0.5 give 6, 1.6 and 2.
TEST_F(AutoMovement, ChangesSpeedUntilTheFightIsOver) {
    Play(Level(Dummy("Group", {9, 0, 99}) + Dummy("Foe", {9, 0, 99}) + R"(
  - {use: templates/checkpoints/speed, at: [0, 0, 2], components: {AddChangePlayerSpeedComponent: {timeScale: 1.5}}}
  - use: templates/checkpoints/slow
    at: [0, 0, 8]
    components: {AddKillEnemyGroupsComponent: {enemyGroupsToKill: [/Group]}}
  - name: Late
    use: templates/checkpoints/slow
    at: [0, 0, 12]
    components: {AddKillEnemyGroupsComponent: {enemyGroupsToKill: [/Group]}}
  - name: Crawl
    use: templates/checkpoints/speed
    at: [0, 0, 16]
    components: {AddChangePlayerSpeedComponent: {timeScale: 0.5}}
)"));
    RunTo("Speed");
    EXPECT_NEAR(Speed(), 1.5 * run, 0.01);
    LoseAnEnemy("Foe");
    EXPECT_NEAR(Speed(), run, 0.01);

    RunTo("Slow");
    LoseAnEnemy("Foe");
    EXPECT_NEAR(Speed(), 0.4 * run, 0.01) << "its group is still alive";
    EntityNamed("Group").isDead(true);
    LoseAnEnemy("Foe");
    EXPECT_NEAR(Speed(), run, 0.01);

    RunTo("Late");
    EXPECT_NEAR(Speed(), run, 0.01) << "there is nobody left to slow down for";

    RunTo("Crawl");
    LoseAnEnemy("Foe");
    EXPECT_NEAR(Speed(), 0.5 * run, 0.01) << "this slow-down is for good";
}

TEST_F(AutoMovement, ShovesTheFallenOutOfItsWayAndLeavesTheRest) {
    const struct {
        const char* name;
        Vector3 at;
        bool isShoved;
    } fallen[] = {
        {"OnTheWay", {0.4f, 0, 9}, true},
        {"BesideIt", {-3.5f, 0, 12}, false},
    };
    std::string objects;
    for (const auto& each : fallen) {
        // Doubled braces come out of the format as single ones, which YAML reads as a map.
        objects += fmt::format("  - {{name: {}, use: templates/enemies/runner, at: [{}, 0, {}]}}\n", each.name,
                               each.at.x, each.at.z);
    }
    Play(Level(objects));
    const Layer corpse = GetRuntime().Assets().FindLayer("Corpse");
    // Takes the first collider on the corpse layer in the order of the children, so the result
    // depends on how the template is laid out. It throws if no collider is on that layer.
    const auto hipsOf = [&](std::string_view name) {
        for (const Collider* collider : Object(name).FindAllInChildren<Collider>()) {
            if (collider->Object().GetLayer() == corpse) return collider->GetTransform().Position();
        }
        throw Error("{} has no hips", name);
    };
    // They fall where they stand.
    for (const auto& each : fallen) {
        EntityNamed(each.name).isDead(true);
        EntityNamed(each.name).ReplaceForce(-Axis::up, ForceMode::VelocityChange, true, false, false);
    }
    // Both bodies lie before z = 15, at 9 and 12, so by then the player has passed them.
    ASSERT_TRUE(RunUntil([&] { return PositionOf("Player").z > 15; }));
    for (const auto& each : fallen) {
        const Vector3 after = Flattened(hipsOf(each.name));
        // The shove is sideways; a body that falls on its own may land its hips a stride along the way.
        if (each.isShoved) {
            EXPECT_GT(std::abs(after.x), 2) << each.name;
        } else {
            EXPECT_NEAR(after.x, each.at.x, 0.6f) << each.name;
        }
    }
}

}  // namespace
}  // namespace Pevrane
