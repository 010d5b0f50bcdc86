/*
 * Checks where the player's camera looks, which view is live and how smoothly it moves. The player
 * runs along waypoints or stands at the start, while the tests place dummy enemies, wake them or
 * mark them as bosses, and work through camera checkpoints. Enemies, bosses and checkpoints
 * compete for the view, so several tests bring in one after another and watch which wins. The
 * results are read from the camera director, the pivot and the eye after steps or frames have run.
 */
#include "core/input/camera_service.h"
#include "engine/render/cameras/camera_director.h"
#include "player/camera/camera_aim_target.h"
#include "player/camera/camera_config.h"
#include "player/player_test.h"

namespace Pevrane {
namespace {

using testing::HasSubstr;

class CameraRig : public PlayerTest {
protected:
    // Runs two steps first, so that what the test has just changed can reach the director. Asking
    // for the view therefore moves the game on, while Aim() reads the pivot as it stands.
    std::string View() {
        RunSteps(2);
        return Get<CameraDirector>("Camera").Current()->Object().Name();
    }
    Vector3 Aim() { return Object("Pivot").GetTransform().Forward(); }
    // Needs an active camera checkpoint, since the entity is used without a check.
    std::string Active() { return Game().activeCameraCPEntity()->sceneObject().instance->Name(); }

    void Move(std::string_view name, Vector3 to) { Object(name).GetTransform().SetPosition(to); }
    // Both flags are needed: an enemy that is not awake does not draw the camera, however near it
    // is.
    GameEntity& Wake(std::string_view name) {
        GameEntity& enemy = EntityNamed(name);
        enemy.isEnemy(true);
        enemy.isAwake(true);
        return enemy;
    }
};

// The path runs along z, turns right at z = 16, climbs 6 units between x = 24 and x = 48, then
// turns right again and ends at z = -8.
TEST_F(CameraRig, FollowsTheWaypointsRoundCornersAndUpRamps) {
    Play(Level("", "[[0, 0, 16], [0.5, 0, 16.5], [24, 0, 16], [48, 6, 16], [48, 6, -8]]"));
    const auto runUntil = [&](const std::function<bool(Vector3)>& isThere) {
        ASSERT_TRUE(RunUntil([&] { return isThere(PositionOf("Player")); }));
    };
    runUntil([](Vector3 at) { return at.z > 11; });
    EXPECT_THAT(Aim(), IsNear(Axis::forward));
    runUntil([](Vector3 at) { return at.z > 14; });
    EXPECT_EQ(View(), "CornerView");

    runUntil([](Vector3 at) { return at.x > 16; });
    EXPECT_EQ(View(), "RunView");
    EXPECT_THAT(Game().cameraForward().value, IsNear(Axis::right, 0.05f));
    const CameraService& service = Service<CameraService>();
    // Looking along +x, the camera's right is -z. Of {1, 0, 2} the 2 ahead becomes x = 2 and the 1
    // to the right becomes z = -1.
    EXPECT_THAT(service.TransformDirection({1, 0, 2}), IsNear({2, 0, -1}, 0.1f));
    EXPECT_THAT(service.InverseDirection({2, 0, -1}), IsNear({1, 0, 2}, 0.1f));
    // The aim may turn 60 degrees from the path's direction to this side: cos 60 is 0.5 and sin 60
    // is 0.866.
    EXPECT_THAT(Get<CameraAimTarget>("Pivot").ClampForward(-Axis::forward), IsNear({0.5, 0, -0.866}, 0.01f));

    runUntil([](Vector3 at) { return at.x > 33; });
    // The aim follows the slope of the ramp, a rise of 6 over 24, which makes its y about 0.24
    // before it levels off.
    EXPECT_THAT(Aim(), IsNear(Normalized(Vector3(24, 6, 0)), 0.01f));
    runUntil([](Vector3 at) { return at.x > 43; });
    EXPECT_LT(Aim().y, 0.15) << "the view levels off before the top";

    // About 29 units remain at 4 a second, a little over 7 seconds, so the player has long reached
    // the end. The eye is 1.6 above the path's height of 6.
    RunSeconds(12);
    EXPECT_THAT(Eye().Position(), IsNear({48, 7.6, -8}));
    EXPECT_THAT(Aim(), IsNear(-Axis::forward)) << "at the path's end it still looks ahead";
    EXPECT_THAT(service.TransformDirection({1, 1, 0}), IsNear({-1, 1, 0}));

    Continue();
    EXPECT_THAT(Eye().Position(), IsNear({0, 1.6, 0})) << "a new level begins with a cut";
    EXPECT_THAT(Normalized(Flattened(Eye().Forward())), IsNear(Axis::forward));
}

TEST_F(CameraRig, MovesSmoothlyAtAnyFrameRate) {
    // Steps come 50 times a second, so at neither rate does a frame match a step. At 144 most
    // frames bring no new step, and the camera has to move in between.
    for (const float rate : {60.0f, 144.0f}) {
        SCOPED_TRACE(rate);
        options.framesPerSecond = rate;
        // The new rate is set before the restart, so that the game runs with it from the
        // beginning.
        Restart();
        Play(Level(R"(
  - {use: templates/checkpoints/lean, at: [0, 0, 7], components: {AddLeanCameraComponent: {lean: -8}}}
)",
                   "[[0, 0, 12], [40, 0, 12]]"));
        RunSeconds(1);

        std::vector<Vector3> velocities;
        std::vector<Vector3> turnRates;
        // One second has already passed, so these five cover z = 4 to the corner at 12 and about
        // 12 units beyond it. Both the lean at z = 7 and the turn fall into the measured stretch.
        for (int frame = 0; frame < 5 * rate; ++frame) {
            const Vector3 position = Eye().Position();
            const Vector3 angles = EulerAngles(Eye().Rotation());
            RunFrames();
            // Multiplying by the frame rate turns a change per frame into one per second, so the
            // same limits hold for both rates.
            velocities.push_back((Eye().Position() - position) * rate);
            turnRates.push_back((EulerAngles(Eye().Rotation()) - angles) * rate);
        }

        // A frame that showed the same step as the one before would drop the speed to nothing.
        for (std::size_t i = 1; i < velocities.size(); ++i) {
            ASSERT_NEAR(Length(velocities[i]), 4, 0.1) << i;
            ASSERT_LT(Distance(velocities[i], velocities[i - 1]), 0.15) << i;
            ASSERT_NEAR(turnRates[i].y, turnRates[i - 1].y, 10) << i;
            ASSERT_LT(turnRates[i].y, 100) << i;
            // The roll is compared only while it is already under way, which leaves out the onset
            // of the lean.
            if (turnRates[i - 1].z < -5) {
                ASSERT_NEAR(turnRates[i].z, turnRates[i - 1].z, 2) << i;
            }
        }
        EXPECT_THAT(EulerAngles(Eye().Rotation()), IsNear({6, 90, -8}, 1.5f));

        Continue();
        RunSeconds(2);
        EXPECT_NEAR(EulerAngles(Eye().Rotation()).z, 0, 0.1) << "a lean ends with its level";
    }
}

// The view changes to an enemy nearer than 5 and lets go beyond 8. In between it stays as it was,
// so a distance of 6 gives the running view both times, while 7.9 keeps the enemy view. The
// straggler is nearest of all but behind the player, and is passed over.
TEST_F(CameraRig, TurnsToTheNearestEnemyAhead) {
    Config<CameraConfig>().enemyDistanceThreshold = {5, 8};
    Boot(Level(Dummy("Foe") + Dummy("Straggler", {0, 0, -1}) + Dummy("Other", {-3, 0, 3})));
    Wake("Foe");
    Wake("Straggler");
    const std::pair<float, const char*> approach[] = {{6, "RunView"},    {4.9f, "EnemyView"}, {7.9f, "EnemyView"},
                                                      {8.1f, "RunView"}, {6, "RunView"},      {4.5f, "EnemyView"}};
    // A vector of length 1, so that multiplying it gives exactly the wanted distance.
    const Vector3 toFoe{0.6f, 0, 0.8f};
    for (const auto& [distance, view] : approach) {
        Move("Foe", toFoe * distance);
        EXPECT_EQ(View(), view) << distance;
    }

    const auto aim = [&] {
        RunSteps();
        return Aim();
    };
    GameEntity& other = EntityNamed("Other");
    other.isEnemy(true);
    EXPECT_THAT(aim(), IsNear(toFoe)) << "the nearer one sleeps";
    other.isAwake(true);
    // "Other" is about 4.24 away and the foe 4.5, so it takes over the aim as soon as it is awake.
    EXPECT_THAT(aim(), IsNear(Normalized(Vector3(-1, 0, 1))));
    other.isTurret(true);
    other.isGrabbed(true);
    EXPECT_THAT(aim(), IsNear(toFoe)) << "the nearer one is in the player's hands";
    other.isGrabbed(false);
    Object("Other").SetActive(false);
    EXPECT_THAT(aim(), IsNear(toFoe));

    // A checkpoint just reached outranks the enemy for the length of the switch delay. Waiting
    // twice as long leaves room for the change back.
    Game().activeCameraCPEntity()->isReached(true);
    EXPECT_EQ(View(), "CornerView");
    RunSeconds(2 * Config<CameraConfig>().cpSwitchDelay);
    EXPECT_EQ(View(), "EnemyView");
}

TEST_F(CameraRig, KeepsToABossAndLingersAfterItsDefeat) {
    Boot(Level(Dummy("Giant", {-20, 0, 20}) + Dummy("Foe", {0, 0, 3})));
    Wake("Foe");
    GameEntity& boss = EntityNamed("Giant");
    boss.AddBoss(nullptr);
    EXPECT_EQ(View(), "EnemyView");
    // Being a boss is not enough; its view begins once it is aggressive. It then wins over the
    // much nearer foe.
    boss.isAggro(true);
    EXPECT_EQ(View(), "BossView");

    Game().isBossDefeated(true);
    RunSteps();
    // Moved to the other side after its defeat, the boss would pull the aim to the right if the
    // camera still followed it. The aim has to stay on the old place until the delay is over.
    Move("Giant", {20, 0, 20});
    RunSeconds(Config<CameraConfig>().delayAfterBoss - 0.1);
    EXPECT_THAT(Aim(), IsNear(Normalized(Vector3(-1, 0, 1))));
    RunSeconds(0.2);
    EXPECT_EQ(View(), "EnemyView");
}

// The route skips the child that is switched off. A room holds the camera while its group lives,
// and a room whose group is already dead is passed over, so "Last" follows "Room" directly.
TEST_F(CameraRig, TakesALevelsOwnCheckpointsInOrder) {
    Play(Level(Dummy("Group") + Dummy("Foe") + R"(
  - use: templates/checkpoints/camera_route
    children:
      - {name: Off, use: templates/checkpoints/camera, active: false}
      - {name: Near, use: templates/checkpoints/camera, at: [0, 0, 4]}
      - name: Room
        use: templates/checkpoints/camera_room
        at: [30, 0, 30]
        components: {AddKillEnemyGroupsComponent: {enemyGroupsToKill: [/Group]}}
      - name: EmptyRoom
        use: templates/checkpoints/camera_room
        at: [-30, 0, 30]
        components: {AddKillEnemyGroupsComponent: {enemyGroupsToKill: [/Group]}}
      - {name: Last, use: templates/checkpoints/camera, at: [0, 0, 20]}
)"));
    EXPECT_EQ(Active(), "Near");
    RunSeconds(1.2);
    LoseAnEnemy("Foe");
    RunSeconds(1);
    EXPECT_EQ(Active(), "Room");

    EntityNamed("Group").isDead(true);
    LoseAnEnemy("Foe");
    // The two waits end 0.1 seconds before and after the delay, which pins down the moment of the
    // change.
    RunSeconds(Config<CameraConfig>().rotationCPDelay - 0.1);
    EXPECT_EQ(Active(), "Room");
    RunSeconds(0.2);
    EXPECT_EQ(Active(), "Last");

    ASSERT_TRUE(RunUntil([&] { return EntityNamed("Last").isReached(); }));
    RunSteps(2);
    // Nothing follows the last checkpoint, so it stays active even after it has been reached.
    EXPECT_EQ(Active(), "Last");
}

TEST_F(CameraRig, KeepsItsAimWithoutACheckpointAndRefusesAnEmptyRoute) {
    Boot(Level("", "[[20, 0, 0]]"));
    // With no checkpoint active there is no new direction to take, and the aim along +x has to
    // survive a second of play.
    Game().activeCameraCPEntity()->isActiveCameraCP(false);
    StartPlay();
    RunSeconds(1);
    EXPECT_THAT(Aim(), IsNear(Axis::right));

    EXPECT_THAT(LoadError("objects: [{use: templates/checkpoints/camera_route}]"),
                testing::AllOf(HasSubstr(".yaml:"), HasSubstr("camera checkpoint")));
}

}  // namespace
}  // namespace Pevrane
