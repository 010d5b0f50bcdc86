/*
 * Checks the player's rules without health, progress, gravity, the drawing and turning of bodies,
 * and movement by finger or key. The tests load small levels, set components and flags by hand or
 * send input, then let steps run and read the state back. Settings that shape a level are in place
 * before it is played.
 */
#include "player/player_test.h"

#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody.h"
#include "player/camera/camera_config.h"
#include "player/camera/camera_roll.h"
#include "player/physics/body_followers.h"

namespace Pevrane {
namespace {

constexpr std::string_view weightless = "  - {use: templates/player/weightless}\n";

class PlayerRules : public PlayerTest {
protected:
    /// A trigger that the standing player finds itself in at the next step.
    GameEntity& Projectile() {
        // The sphere sits one unit above the origin, where a player without a path stands. Being
        // kinematic, it stays there.
        const Scene& scene = Load(R"(objects:
  - at: [0, 1, 0]
    components:
      SceneObjectEntity:
      Rigidbody: {kinematic: true}
      AddRigidBodyComponent:
      SphereCollider: {trigger: true}
)");
        // The entity has to exist before the pointer to it is dereferenced below.
        auto& link = scene.Roots().front()->Get<SceneObjectEntity>();
        link.CreateEntity();
        return *link.Entity();
    }
};

TEST_F(PlayerRules, WithoutHealthTheFirstLandedHitLosesTheLevel) {
    Config<PlayerConfig>().hasHealth = false;
    Config<PlayerConfig>().isPlayerImmortal = true;
    Play(Level(Dummy("Corpse") + Dummy("First") + Dummy("Second")));
    // All three hits are due at once, but Corpse is never marked as an enemy.
    for (const char* name : {"Corpse", "First", "Second"}) EntityNamed(name).AddHitTimestamp(0);
    EntityNamed("First").isEnemy(true);
    EntityNamed("Second").isEnemy(true);
    RunSteps();
    EXPECT_FALSE(Player().isDead());

    // The immortal step did not use the hits up: the same ones are still due and land now. First's
    // hit ends the level, and Second's stays pending.
    Config<PlayerConfig>().isPlayerImmortal = false;
    RunSteps();
    EXPECT_EQ(State(), GameState::GameOver);
    EXPECT_EQ(Result(), GameResult::Failure);
    EXPECT_FALSE(EntityNamed("First").hasHitTimestamp());
    EXPECT_TRUE(EntityNamed("Second").hasHitTimestamp());

    Continue();
    Player().isDead(true);
    RunSteps();
    EXPECT_EQ(State(), GameState::MainMenu) << "a death outside play changes nothing";
}

TEST_F(PlayerRules, WithoutHealthALiveBulletKillsAndARocketGoesOff) {
    Config<PlayerConfig>().hasHealth = false;
    // An empty path keeps the player at the origin, within reach of the triggers.
    Play(Level("", "[]"));
    GameEntity& rocket = Projectile();
    rocket.AddRocket(rocket.transform().instance);
    EXPECT_TRUE(RunUntil([&] { return rocket.isRicochet(); }, 0.1));

    GameEntity& spent = Projectile();
    spent.isBullet(true);
    spent.isRicochet(true);
    RunSteps(2);
    // Covers the rocket as well, which went off without killing the player. The live bullet comes
    // last because it ends the level.
    EXPECT_FALSE(Player().isDead());

    Projectile().isBullet(true);
    RunSteps(2);
    EXPECT_EQ(Result(), GameResult::Failure);
}

TEST_F(PlayerRules, ProgressIsTheShareOfTheWayToTheFinish) {
    Play(Level(Dummy("Line", {0, 0, 10}), "[]"));
    GameEntity& line = EntityNamed("Line");
    const auto progress = [&] {
        RunSteps();
        return Meta().levelProgress().value;
    };
    line.isFinishLine(true);
    RunSteps();
    // The line is 10 away. Of a way of 40 that leaves a quarter, so progress is 0.75; of a way of
    // 5 it would give 1 - 10 / 5 = -1, which is held at 0.
    for (const auto& [distance, expected] : {std::pair{40.0f, 0.75f}, {5.0f, 0.0f}}) {
        line.ReplaceDistance(distance);
        EXPECT_FLOAT_EQ(progress(), expected);
    }

    Object("Line").GetTransform().SetPosition(Vector3(0));
    // Nothing left of a way of no length would be zero divided by zero. The result must be a plain
    // 0, as it must without any distance.
    line.ReplaceDistance(0);
    EXPECT_EQ(progress(), 0);
    line.RemoveDistance();
    EXPECT_EQ(progress(), 0);
}

TEST_F(PlayerRules, GravityGoesOffForALevelAndComesBack) {
    // The floor ends 200 from the centre, so at 300 nothing holds the stone up and only the lack
    // of gravity keeps it at height 0.
    const std::string stone = R"(
  - {name: Stone, at: [300, 0, 0], components: {SceneObjectEntity: , Rigidbody: , AddRigidBodyComponent: }}
)";
    Boot(Level(stone + std::string(weightless)));
    // The second round shows that gravity is off after a reload too.
    for (int load = 0; load < 2; ++load) {
        RunSeconds(1);
        EXPECT_NEAR(PositionOf("Stone").y, 0, 0.01) << load;
        Continue();
    }
    Get<Rigidbody>("Stone").SetPosition({300, -20, 0});
    RunSteps();
    EXPECT_TRUE(Object("Stone").IsActive());

    // The level loses its weightless entry, and `Continue` then loads it in the new form.
    Write("levels/test", Level(stone));
    Continue();
    EXPECT_THAT(GetRuntime().Get<PhysicsWorld>().Gravity(), IsNear({0, -9.81, 0}));
    // From height 0 it falls about 9.81 * 2.1 * 2.1 / 2 = 21.6, lower than the -20 at which it was
    // still active without gravity.
    RunSeconds(2.1);
    EXPECT_FALSE(Object("Stone").IsActive()) << "it has fallen out of the level";
}

TEST_F(PlayerRules, AFollowerIsDrawnBetweenItsBodysSteps) {
    options.framesPerSecond = 144;
    Boot(R"(objects:
  - {name: Body, components: {Rigidbody: {useGravity: false, interpolate: false}}}
  - {name: Follower, components: {InterpolateRigidBody: {rigidBody: /Body}}}
)");
    // At 144 frames a second this makes 14.4 / 144 = 0.1 a frame. The body itself moves only in
    // physics steps, so the follower has to fill in the frames between them.
    Get<Rigidbody>("Body").SetVelocity({14.4f, 0, 0});
    RunSteps(3);
    for (int frame = 0; frame < 10; ++frame) {
        const float before = PositionOf("Follower").x;
        RunFrames();
        EXPECT_NEAR(PositionOf("Follower").x - before, 0.1, 0.001);
    }
}

TEST_F(PlayerRules, BodiesCanBeMirroredAndTurnedTheWayTheyMove) {
    Play("objects: [{name: Roller, components: {SceneObjectEntity: , Rigidbody: , AddRigidBodyComponent: }}]");
    GameEntity& roller = EntityNamed("Roller");
    roller.isPlayer(true);
    Get<Rigidbody>("Roller").SetVelocity({2, 0, 0});
    // The turn runs before the mirroring, so the mirrored rotation includes it. One run turns the
    // body 36 of the 90 degrees between its heading and its motion.
    PlayerRotationSystem(GetContexts()).Execute();
    SyncRigidbodySystem(GetContexts()).Execute();
    EXPECT_THAT(roller.velocity().value, IsNear({2, 0, 0}));
    EXPECT_THAT(EulerAngles(roller.rotation().value), IsNear({0, 36, 0}, 0.1f));
}

class FreeMovement : public PlayerTest {
protected:
    void SetUp() override { Config<PlayerConfig>().autoMovementConfig.isAutoMovement = false; }

    /// Puts the finger down on the sky, moves it all the way to one side, and keeps it there.
    void Steer(Vector2 direction) {
        const Vector2 sky{270, 650};
        Hold(sky);
        DragTo(sky + direction * 250.0f, 0.05f);
    }
    float Roll() { return Get<VirtualCamera>("RunView").roll; }
};

TEST_F(FreeMovement, TheFingerWalksThePlayerAsTheCameraSeesIt) {
    // The path leads along x, and so does the view. A finger moved up must therefore raise x and
    // leave z alone.
    Play(Level("", "[[100, 0, 0]]"));
    EXPECT_EQ(Speed(), 0) << "the path is not played";
    Steer({0, 1});
    RunSteps();
    EXPECT_THAT(PositionOf("Player"), IsNear({0, 0, 0}, 0.03f)) << "it may yet be a swipe";

    RunSeconds(0.5);
    EXPECT_NEAR(Speed(), Config<PlayerConfig>().characterSpeed, 0.05);
    EXPECT_GT(PositionOf("Player").x, 1);
    EXPECT_NEAR(PositionOf("Player").z, 0, 0.01);

    // The finger is still down, so it is the hold that stops the player.
    Game().isHoldForce(true);
    RunSteps();
    EXPECT_EQ(Speed(), 0);
    Game().isHoldForce(false);
    Release();
    RunSteps();
    EXPECT_EQ(Speed(), 0);

    Get<Rigidbody>("Player").SetPosition({0, 5, 0});
    Steer({1, 0});
    // A fall of 5 takes about one second, so the player has landed by then.
    RunSeconds(1.5);
    EXPECT_NEAR(PositionOf("Player").y, 0, 0.05) << "the player has fallen to the floor";
    EXPECT_EQ(Roll(), 0);
}

TEST_F(FreeMovement, ASnapCheckpointTakesOverForAMoment) {
    Play(R"(objects:
  - {use: templates/player/free_player}
  - {use: templates/player/weightless}
  - use: templates/checkpoints/camera_route
    children: [{use: templates/checkpoints/camera_snap, at: [0, 1, 3]}]
)");
    // Walks the player forward into the checkpoint at z = 3.
    GetPlatform().Send({.kind = InputEvent::Kind::KeyDown, .key = Key::Up});
    ASSERT_TRUE(RunUntil([&] { return Player().isUncontrolled(); }));
    GetPlatform().Send({.kind = InputEvent::Kind::KeyUp, .key = Key::Up});
    // Steers aside during the snap. The player must still end exactly on the checkpoint.
    Steer({1, 0});
    ASSERT_TRUE(
        RunUntil([&] { return !Player().isUncontrolled(); }, Config<CameraConfig>().playerSnapPositionDuration));
    EXPECT_THAT(PositionOf("Player"), IsNear({0, 1, 3}));
}

TEST_F(FreeMovement, WithoutGravityThePlayerFloatsAndTheViewRollsWithTheFinger) {
    Play(Level(weightless));
    Get<Rigidbody>("Player").SetPosition({0, 5, 0});
    Steer({1, 0});
    RunSeconds(1.5);
    EXPECT_NEAR(PositionOf("Player").y, 5, 0.01);
    // A finger to the right gives a negative roll, and it must have passed half the limit by now.
    EXPECT_LT(Roll(), -Config<NoGravityConfig>().maxCameraDutch / 2);

    Game().isHoldForce(true);
    RunFrames();
    EXPECT_EQ(Roll(), 0);
}

}  // namespace
}  // namespace Pevrane
