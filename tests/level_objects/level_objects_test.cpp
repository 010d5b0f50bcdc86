/*
 * Short levels written as text are run in the engine, and the tests read back where doors,
 * bridges, walls and props have ended up. PlayWith puts a player, a track and the given objects
 * together and starts play; RunTo lets the player run on to a given z, and StandBefore keeps the
 * player in place so that swipes and thrown bodies do the work. The small readers turn leaf and
 * deck transforms into one number each. Distances in a level matter, since they decide what has
 * happened by the time of each check.
 */
#include "engine/audio/audio_source.h"
#include "engine/navigation/nav_obstacle.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/occlusion_portal.h"
#include "engine/render/renderer.h"
#include "feedback/sound/sound_config.h"
#include "level_objects/doors/sliding_doors.h"
#include "level_objects/drawbridges/drawbridges.h"
#include "level_objects/obstacles/destructibles.h"
#include "level_objects/obstacles/obstacle_joint_behaviour.h"
#include "support/game_test.h"

namespace Pevrane {
namespace {

constexpr std::string_view floor32 = "  - {use: templates/track/straight_32}\n";

class LevelObjects : public GameTest {
protected:
    /// The player runs along +z from the origin, or stands there.
    void PlayWith(std::string_view objects, float pathLength = 60, std::string_view track = floor32) {
        // Braces meant for the level text are doubled for fmt; those inside track and objects are
        // passed as arguments and stay single.
        Play(fmt::format(R"(
objects:
  - {{use: templates/player/player, components: {{TweenPath: {{waypoints: [[0, 0, {}]]}}}}}}
{}{})",
                         pathLength, track, objects));
    }
    // A path of 0.01 ends almost where it starts, so the player stays at the origin.
    void StandBefore(std::string_view objects) { PlayWith(objects, 0.01f); }

    // If the player does not get there, the ASSERT leaves just this helper, and the calling test
    // goes on to its own checks.
    void RunTo(float z) {
        ASSERT_TRUE(RunUntil([&] { return PositionOf("Player").z >= z; }, 20));
    }
    Transform& Part(std::string_view object, std::string_view path) {
        return *Object(object).GetTransform().FindChild(path);
    }
    /// Degrees by which a door's left leaf has swung toward the start of the level.
    float SwingOf(std::string_view door) { return EulerAngles(Part(door, "Left").LocalRotation()).y; }
    // The closed left leaf sits at x = -2; at -3.9 it has slid -2 + 3.9 = 1.9.
    float SlideOf(std::string_view door) { return -2 - Part(door, "Left").LocalPosition().x; }
    // The height of the deck's unit right axis: near 1 when upright, 0 when level.
    float RiseOf(std::string_view bridge) { return Part(bridge, "Deck").Right().y; }
    bool IsSounding() { return Meta().audioSource().oneShot->IsPlaying(); }
    int DoorsCounted() { return Game().hasDoorsOpened() ? Game().doorsOpened().count : 0; }

    void SwipeAt(Vector3 point) {
        Swipe(PixelOf(point), PixelOf(point) + Vector2(0, 150));
        RunSteps(3);
    }
};

// The line lies at (3, 0, 4), so the distance from the origin is 5. The player wins at z = 4
// although it passes 3 to the side. In the second round it is dead before it is put beyond the
// line, and the failure has to stand.
TEST_F(LevelObjects, TheFinishLineMeasuresTheLevelAndWinsItOnlyDuringPlay) {
    PlayWith("  - {use: templates/track/finish_line, at: [3, 0, 4]}", 60, "");
    EXPECT_NEAR(Game().finishLineEntity()->distance().value, 5, 0.1f);
    ASSERT_TRUE(RunUntil([&] { return State() == GameState::GameOver; }));
    EXPECT_EQ(Result(), GameResult::Success);
    EXPECT_NEAR(PositionOf("Player").z, 4, 0.3f);

    Continue();
    StartPlay();
    Game().playerEntity()->isDead(true);
    ASSERT_TRUE(RunUntil([&] { return State() == GameState::GameOver; }));
    Object("Player").GetTransform().SetPosition({3, 0, 4.5f});
    RunSteps(5);
    EXPECT_EQ(Result(), GameResult::Failure);
}

// First is moved from 2 to 6, so the player passes it twice, yet it counts once. Of the other two,
// the gateway at 7 is 5 from the finish line and the one at 7.1 is 4.9, and just one of them is
// added.
TEST_F(LevelObjects, DoorsCountOnceEachUnlessTheyAreAtTheFinishLine) {
    PlayWith(R"(
  - {name: First, use: templates/doors/parts/gateway, at: [0, 0, 2]}
  - {use: templates/doors/parts/gateway, at: [0, 0, 7]}
  - {use: templates/doors/parts/gateway, at: [0, 0, 7.1]}
  - {use: templates/track/finish_line, at: [0, 0, 12]}
)");
    RunTo(5);
    EXPECT_EQ(DoorsCounted(), 1);
    Object("First").GetTransform().SetPosition({0, 0, 6});
    RunTo(11);
    EXPECT_EQ(DoorsCounted(), 2);
}

// The crate rests 3 before Door from the start, and the door is still shut when the player is at
// 3, so a body alone does not open it.
TEST_F(LevelObjects, SlidingDoorsFollowThePlayerAlone) {
    PlayWith(R"(
  - {name: Door, use: templates/doors/sliding, at: [0, 0, 10]}
  - {name: Once, use: templates/doors/sliding, at: [0, 0, 12], components: {OpenSlideDoorTrigger: {openOnce: true}}}
  - {use: templates/props/crate, at: [3, 0.45, 7]}
)");
    RunTo(3);
    EXPECT_EQ(SlideOf("Door"), 0);
    RunTo(9);
    EXPECT_NEAR(SlideOf("Door"), 1.9f, 0.01f);
    RunTo(18);
    EXPECT_NEAR(SlideOf("Door"), 0, 0.01f);
    EXPECT_NEAR(SlideOf("Once"), 1.9f, 0.01f);
    EXPECT_EQ(DoorsCounted(), 2) << "doors count in a level without a finish line too";
}

TEST_F(LevelObjects, ASwitchHoldsItsDoorOpenUntilTheLastBodyHasLeft) {
    StandBefore(R"(
  - name: Door
    use: templates/doors/switched
    at: [0, 0, 12]
    overrides: {Switch: {components: {DoorSwitchBehaviour: {openOnce: false}}}}
  - {name: First, use: templates/props/crate, at: [-1, 0.45, 10]}
  - {name: Second, use: templates/props/crate, at: [1, 0.45, 10]}
)");
    // Both crates begin on the switch. Moving First away leaves Second there, so the door stays
    // open with the open material until Second goes as well; openOnce is set to false because the
    // door could not shut again otherwise.
    const auto& plate = Get<DoorSwitchBehaviour>("Switch");
    const auto takeAway = [&](std::string_view crate, float z) {
        Get<Rigidbody>(crate).SetPosition({0, 0.45f, z});
        RunSeconds(0.6);
    };

    takeAway("First", 20);
    EXPECT_NEAR(SlideOf("Door"), 1.9f, 0.01f);
    EXPECT_EQ(plate.buttonRenderer->SharedMaterial(), plate.openMaterial);
    takeAway("Second", 24);
    EXPECT_NEAR(SlideOf("Door"), 0, 0.01f);
    EXPECT_EQ(plate.buttonRenderer->SharedMaterial(), plate.closedMaterial);
}

TEST_F(LevelObjects, SwingingDoorsGiveWayRevealWhatIsBehindAndShareOneSound) {
    // The second door opens within this delay of the first, so it stays silent. The check at 23,
    // one past the door, matches the one at 15, where the first door did sound.
    Config<SoundConfig>().doorDelay = 3;
    PlayWith(R"(
  - {name: First, use: templates/doors/swinging, at: [0, 0, 14]}
  - {name: Second, use: templates/doors/swinging, at: [0, 0, 22]}
)");
    RunTo(13);
    EXPECT_FALSE(Get<OcclusionPortal>("First").open);
    RunTo(15);
    EXPECT_TRUE(Get<OcclusionPortal>("First").open);
    EXPECT_TRUE(IsSounding());
    RunTo(17);
    EXPECT_LT(SwingOf("First"), -60);

    RunTo(23);
    EXPECT_TRUE(Get<OcclusionPortal>("Second").open);
    EXPECT_FALSE(IsSounding());
}

// A positive swing is toward the start, so at 5 the checkpoint door has opened away from the
// player by 90. By 16 it has shut again, and the ambush door has swung 110 toward the player, who
// is still 4 short of it.
TEST_F(LevelObjects, CheckpointDoorsShutBehindThePlayerAndAmbushDoorsBurstOpenAtTheirOwnCheckpoint) {
    PlayWith(R"(
  - {use: templates/checkpoints/pass, at: [0, 0, 1]}
  - {name: Door, use: templates/doors/checkpoint, at: [0, 0, 4]}
  - {name: Ambush, use: templates/doors/ambush, at: [0, 0, 20]}
)");
    RunTo(5);
    EXPECT_NEAR(SwingOf("Door"), -90, 3);
    EXPECT_NEAR(SwingOf("Ambush"), 0, 0.1f);
    EXPECT_FALSE(Object("Block").IsActive());
    EXPECT_FALSE(Object("InvisibleWalls").IsActive());

    RunTo(16);
    EXPECT_NEAR(SwingOf("Door"), 0, 3);
    EXPECT_NEAR(SwingOf("Ambush"), 110, 6);
    EXPECT_TRUE(Object("Block").IsActive());
    EXPECT_TRUE(Object("InvisibleWalls").IsActive());
}

TEST_F(LevelObjects, BridgesAreDownByTheTimeThePlayerStepsOnThem) {
    PlayWith(R"(
  - {name: Automatic, use: templates/bridges/automatic, at: [0, 0, 14]}
  - {name: Swiped, use: templates/bridges/swiped, at: [0, 0, 24]}
)",
             60, "");
    EXPECT_GT(RiseOf("Automatic"), 0.9f);
    RunTo(5);
    EXPECT_TRUE(IsSounding());
    RunTo(13);
    EXPECT_NEAR(RiseOf("Automatic"), 0, 0.01f);
    // This point, 6 along the deck, lies at the bridge's own z of 14. On the swiped bridge the
    // same point comes to 24 + 6 = 30.
    EXPECT_THAT(Part("Automatic", "Deck").PointToWorld({6, 0, 0}), IsNear({0, 0, 14}, 0.1f));

    RunTo(20);
    EXPECT_GT(RiseOf("Swiped"), 0.9f);
    // No swipe is made in this level, so the second bridge has to come down by itself between 20
    // and 23.5.
    RunTo(23.5f);
    EXPECT_THAT(Part("Swiped", "Deck").PointToWorld({6, 0, 0}), IsNear({0, 0, 30}, 0.01f));
}

TEST_F(LevelObjects, ASwipedBridgeFallsLocksAndIsGroundFromThenOn) {
    PlayWith("  - {name: Bridge, use: templates/bridges/swiped, at: [0, 0, 8]}", 0.01f,
             "  - {use: templates/track/straight_8}\n  - {use: templates/track/straight_8, at: [0, 0, 14]}\n");
    SwipeAt({0, 1, 8});
    ASSERT_TRUE(RunUntil([&] { return Get<DrawbridgeBehaviour>("Catch").IsLowered(); }, 2));

    // The second swipe hits the lowered deck, which must stay level and kinematic instead of being
    // thrown about.
    SwipeAt({0, 0, 9});
    RunSeconds(0.3);
    EXPECT_TRUE(Get<Rigidbody>("Deck").IsKinematic());
    EXPECT_NEAR(RiseOf("Bridge"), 0, 0.001f);
}

TEST_F(LevelObjects, AWallBreaksAsAWholeUnderASwipeAThrowOrThePlayerButNotUnderANudge) {
    // The pause near z = 1 holds the player back while the first two walls are tried. The wall at
    // x = 20 is out of the player's way and is for the crate.
    PlayWith(R"(
  - {use: templates/checkpoints/pause, at: [0, 0, 1], components: {AddDurationComponent: {duration: 5}}}
  - {name: Swiped, use: templates/props/wall, at: [0, 0, 8]}
  - {name: Hit, use: templates/props/wall, at: [20, 0, 8]}
  - {name: RunInto, use: templates/props/wall, at: [0, 0, 50]}
  - {use: templates/track/straight_32, at: [20, 0, 0]}
  - {use: templates/props/crate, at: [20, 0.45, 6.2]}
)");
    // Besides giving the answer, this checks that the wall is of one mind: while whole, it blocks
    // navigation and each brick is kinematic; once broken, all of that is reversed.
    const auto isBroken = [&](std::string_view wall) {
        const bool broken = Get<DestructibleObstacleBehaviour>(wall).IsTornApart();
        EXPECT_NE(Get<NavObstacle>(wall).IsEnabled(), broken) << wall;
        for (const Rigidbody* brick : Object(wall).FindAllInChildren<Rigidbody>()) {
            EXPECT_NE(brick->IsKinematic(), broken) << wall;
            EXPECT_EQ(EntityOf(brick->Object())->isTornApart(), broken) << wall;
        }
        return broken;
    };
    auto& crate = Get<Rigidbody>("Crate");

    // At speed 4 from 6.2 the crate nudges the wall at 8, which must hold; the later throw at 25
    // must break it and carry the crate past 9.
    crate.SetVelocity({0, 0, 4});
    RunSeconds(1);
    const Vector3 bricks = Object("Swiped").FindAllInChildren<Rigidbody>()[2]->Position();
    SwipeAt(bricks);
    RunSeconds(0.5);
    EXPECT_TRUE(isBroken("Swiped"));
    EXPECT_GT(Object("Swiped").FindAllInChildren<Rigidbody>()[2]->Position().z, bricks.z + 2) << "the swipe moves them";
    EXPECT_FALSE(isBroken("Hit"));

    crate.SetPosition({20, 1.5f, 2});
    crate.SetVelocity({0, 0, 25});
    RunSeconds(1);
    EXPECT_TRUE(isBroken("Hit"));
    EXPECT_GT(crate.Position().z, 9);

    RunTo(45);
    EXPECT_FALSE(isBroken("RunInto"));
    RunTo(49.5f);
    EXPECT_TRUE(isBroken("RunInto"));
}

// The moved crate has come to rest again and still no longer blocks. The piles stand for the same
// 3 seconds, so any settling of their parts must not count as having been moved.
TEST_F(LevelObjects, PilesStandAndBlockEnemiesUntilTheyHaveBeenMoved) {
    StandBefore(R"(
  - {name: Moved, use: templates/props/crate, at: [0, 0.45, 5]}
  - name: Piles
    children:
      - {use: templates/props/piles/crates, at: [0, 0, 12]}
      - {use: templates/props/piles/small, at: [0, 0, 16]}
      - {use: templates/props/piles/barrels, at: [0, 0, 20]}
)");
    Get<Rigidbody>("Moved").SetVelocity({0, 0, 2});
    RunSeconds(3);
    EXPECT_LT(Length(Get<Rigidbody>("Moved").Velocity()), 0.1f);
    EXPECT_FALSE(Get<NavObstacle>("Moved").IsEnabled());
    for (const NavObstacle* blocker : Object("Piles").FindAllInChildren<NavObstacle>()) {
        EXPECT_TRUE(blocker->IsEnabled()) << blocker->Object().Path();
    }
}

TEST_F(LevelObjects, AFixedObstacleComesLooseUnderTheForceOnAnotherLayerAndLeavesTheWayOfEnemies) {
    // The sign is on Debris, not on the layer to change, so it must keep its layer when the
    // barrier around it turns to Thrown. The second barrier shows that coming loose stays with the
    // one that was hit.
    StandBefore(R"(
  - name: Barrier
    use: templates/props/barrier
    at: [0, 0.5, 6]
    components: {ChangeLayerBehaviour: {layerToChange: Obstacle, targetLayer: Thrown}}
    children:
      - {name: Sign, layer: Debris, at: [0, 0.6, 0], components: {BoxCollider: {size: 0.2}}}
  - {name: Untouched, use: templates/props/barrier, at: [0, 0.5, 14]}
)");
    const Layer thrown = GetRuntime().Assets().FindLayer("Thrown");
    const Layer debris = GetRuntime().Assets().FindLayer("Debris");
    RunSeconds(1);
    EXPECT_TRUE(Get<Rigidbody>("Barrier").IsKinematic());
    EXPECT_TRUE(Get<NavObstacle>("Barrier").IsEnabled());

    SwipeAt(PositionOf("Barrier"));
    EXPECT_FALSE(Get<Rigidbody>("Barrier").IsKinematic());
    EXPECT_EQ(Object("Barrier").GetLayer(), thrown);
    EXPECT_EQ(Object("Sign").GetLayer(), debris) << "a collider on another layer stays there";
    RunSeconds(3);
    EXPECT_FALSE(Get<NavObstacle>("Barrier").IsEnabled());
    EXPECT_TRUE(Get<NavObstacle>("Untouched").IsEnabled());
    EXPECT_TRUE(Get<Rigidbody>("Untouched").IsKinematic());
}

TEST_F(LevelObjects, ALampTornOffItsPostGoesDarkAndFalls) {
    StandBefore("  - {name: Lamp, use: templates/props/lamp, at: [1, 0, 6]}\n");
    const Renderer& glass = Get<Renderer>("Glass");
    const auto lit = glass.SharedMaterial();
    // A second under gravity alone comes first, so that the break below can be put down to the
    // push.
    RunSeconds(1);
    EXPECT_EQ(glass.SharedMaterial(), lit) << "its own weight does not break it";

    Get<Rigidbody>("Head").SetVelocity({0, 0, 8});
    RunSeconds(1);
    EXPECT_NE(glass.SharedMaterial(), lit);
    EXPECT_EQ(glass.SharedMaterial(), Get<ObstacleJointBehaviour>("Head").deadMaterial);
    EXPECT_LT(Get<Rigidbody>("Head").Position().y, 1) << "it has fallen";
}

TEST_F(LevelObjects, TheNearestSettingColoursTheTrackBelowItAndNoOther) {
    // Red has no setting of its own and takes its parent's, while Blue's own setting wins over
    // that parent. Plain uses the same material outside both, so its colour shows that the shared
    // material was not changed.
    Boot(R"(
objects:
  - {name: Plain, use: templates/track/parts/rail}
  - components: {Repaint: {paints: [{material: materials/track/rail, color: FF0000}]}}
    children:
      - {name: Red, use: templates/track/parts/rail}
      - name: Blue
        use: templates/track/parts/rail
        components: {Repaint: {paints: [{material: materials/track/rail, color: 0000FF}]}}
)");
    const auto colourOf = [&](std::string_view rail) { return Get<Renderer>(rail).SharedMaterial(1)->color; };
    EXPECT_EQ(colourOf("Red"), Color::Hex(0xFF0000));
    EXPECT_EQ(colourOf("Blue"), Color::Hex(0x0000FF));
    EXPECT_NE(colourOf("Plain"), colourOf("Red"));
    EXPECT_NE(colourOf("Plain"), colourOf("Blue"));
}

}  // namespace
}  // namespace Pevrane
