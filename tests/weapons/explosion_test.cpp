/*
 * Sets off barrels and rockets among runners, crates and walls, and checks what their blasts hurt,
 * move or set off in turn. A test joins lines of scene text into a level, starts it, triggers a
 * blast and runs some steps before it looks at entities and bodies. SetUp fixes ranges and forces
 * beforehand, and the distances in the scenes are chosen against them.
 */
#include "enemies/ragdoll/ragdoll_behaviour.h"
#include "engine/navigation/nav_obstacle.h"
#include "level_objects/obstacles/explosives.h"
#include "level_objects/obstacles/obstacle_config.h"
#include "weapons/fight_test.h"

namespace Pevrane {
namespace {

class ExplosionTest : public FightTest {
protected:
    void SetUp() override {
        // The scenes build on the barrel range of 3.5: barrels 3 apart reach each other, and those
        // 6 apart do not.
        ObstacleConfig& obstacles = Config<ObstacleConfig>();
        obstacles.explodingRange = 3.5f;
        obstacles.explodingForce = 100;
        BazookaConfig& bazooka = Config<BazookaConfig>();
        bazooka.explosionRadius = 3;
        bazooka.explosionForce = 10;
        bazooka.explosionDamage = 2;
    }

    static std::string Barrel(std::string_view name, std::string_view at) {
        return fmt::format("  - {{name: {}, use: templates/props/explosive_barrel, at: {}}}\n", name, at);
    }
    /// A small crate that stands fast until something moves it.
    static std::string Block(std::string_view name, std::string_view at) {
        // A kinematic body ignores forces and gravity, so the block stays where it is until a
        // blast clears the flag, which is what IsFree reads.
        return fmt::format(
            "  - {{name: {}, use: templates/props/loose, at: {}, "
            "components: {{Rigidbody: {{kinematic: true}}, BoxCollider: {{size: 0.1}}}}}}\n",
            name, at);
    }
    static std::string Runner(std::string_view name, std::string_view at) {
        return fmt::format("  - {{name: {}, use: templates/enemies/runner, at: {}, turn: [0, 180, 0]}}\n", name, at);
    }

    void SetOff(std::string_view barrel) { Get<ExplodingBehaviour>(barrel).ForceExplode(); }
    // True between being set off and going off. It is false both before and after, so false by
    // itself does not say which.
    bool IsArmed(std::string_view barrel) { return EntityNamed(barrel).isExploding(); }
    bool IsFree(std::string_view block) { return !Get<Rigidbody>(block).IsKinematic(); }
    bool IsShown(std::string_view barrel) {
        return Object(barrel).GetTransform().FindChild("Visual")->Object().IsActive();
    }

    /// A live rocket from the pool, with no owner.
    GameEntity& Rocket(Vector3 at, Vector3 velocity) {
        SceneObject& object = Service<Common::IObjectPoolService>().Create(*Config<BazookaConfig>().bulletTemplate, at);
        object.Get<Rigidbody>().SetVelocity(velocity);
        RunFrames();
        return *EntityOf(object);
    }
};

TEST_F(ExplosionTest, HarmsAndThrowsOutwardAndUpOnlyWhatStandsInTheOpen) {
    // Open at 2 and Hidden at 2.2 are both within 3.5 of the barrel, so the wall halfway to Hidden
    // makes the difference.
    Play(Level(Barrel("Barrel", "[0, 0.55, 12]") + Runner("Open", "[2, 0, 12]") + Runner("Hidden", "[-2.2, 0, 12]") +
               "  - {name: Wall, layer: Wall, at: [-1.1, 1, 12], components: {BoxCollider: {size: [0.2, 2, 2]}}}\n"));
    const Rigidbody& hips = *Get<RagdollBehaviour>("Open").hips;

    SetOff("Barrel");
    RunSteps(3);

    EXPECT_TRUE(EntityNamed("Open").isDead());
    EXPECT_FALSE(EntityNamed("Hidden").isDead()) << "the wall shelters it";
    EXPECT_GT(hips.Velocity().x, 1);
    EXPECT_GT(hips.Velocity().y, 0.1f) << "it stood level with the blast, and still goes up";
    EXPECT_FALSE(IsShown("Barrel"));
}

TEST_F(ExplosionTest, CountsOnlyTheFirstFiftyCollidersInReach) {
    std::string blocks;
    // Eight to a row, 0.3 apart. The farthest, Block56 at x -1 and z 13.1, lies about 3.3 from the
    // barrel, so all sixty are in reach and the limit alone leaves ten behind.
    for (int i = 0; i < 60; ++i)
        blocks += Block(fmt::format("Block{}", i), fmt::format("[{}, 0.1, {}]", i % 8 * 0.3f - 1, i / 8 * 0.3f + 11));
    Play(Level(Barrel("Barrel", "[0, 0.55, 10]") + blocks));

    SetOff("Barrel");
    RunSteps(2);

    int freed = 0;
    for (int i = 0; i < 60; ++i) freed += IsFree(fmt::format("Block{}", i));
    EXPECT_EQ(freed, 50);
}

TEST_F(ExplosionTest, SetsOffTheBarrelsInReachOneGenerationAStep) {
    Play(Level(Barrel("First", "[-4.5, 0.55, 12]") + Barrel("Second", "[-1.5, 0.55, 12]") +
               Barrel("Third", "[1.5, 0.55, 12]") + Barrel("Fourth", "[4.5, 0.55, 12]") +
               Block("Near", "[-6, 0.1, 12]")));

    SetOff("First");
    RunSteps(1);
    EXPECT_TRUE(IsFree("Near"));
    EXPECT_FALSE(IsArmed("Second"));
    // Third is 6 from First, beyond its reach, so it was the blast of Second that armed it. Second
    // is therefore already spent after this one step.
    EXPECT_TRUE(IsArmed("Third"));
    RunSteps(1);
    EXPECT_FALSE(IsArmed("Third"));
    EXPECT_TRUE(IsArmed("Fourth"));
    RunSteps(1);
    EXPECT_FALSE(IsArmed("Fourth"));
}

TEST_F(ExplosionTest, WhatABlastMovesLeavesTheWayOfEnemiesForGoodAndWhatItMissesStaysInIt) {
    Play(Level(Barrel("Barrel", "[0, 0.55, 12]") + "  - {name: Near, use: templates/props/crate, at: [2, 0.45, 12]}\n" +
               "  - {name: Far, use: templates/props/crate, at: [8, 0.45, 12]}\n"));
    EXPECT_TRUE(Get<NavObstacle>("Near").IsEnabled());

    SetOff("Barrel");
    RunSteps(3);
    EXPECT_FALSE(Get<NavObstacle>("Near").IsEnabled());
    // Four seconds let the crate come to rest, to show that its obstacle does not come back then.
    RunSeconds(4);
    EXPECT_LT(Length(Get<Rigidbody>("Near").Velocity()), 0.1f);
    EXPECT_FALSE(Get<NavObstacle>("Near").IsEnabled()) << "at rest again, it stays out of the way";
    EXPECT_TRUE(Get<NavObstacle>("Far").IsEnabled());
}

TEST_F(ExplosionTest, AnExplosionOutsidePlayMovesNothingButStillShows) {
    // Boot instead of Play leaves the game outside play, so a block at 1.5, well in reach, must
    // stay put.
    Boot(Level(Barrel("Barrel", "[0, 0.55, 12]") + Block("Near", "[1.5, 0.1, 12]")));
    SetOff("Barrel");
    RunSteps(3);
    EXPECT_FALSE(IsFree("Near"));
    EXPECT_FALSE(IsShown("Barrel"));
}

TEST_F(ExplosionTest, ABarrelThatIsGoneBlowsNothingUp) {
    Play(Level(Barrel("Barrel", "[0, 0.55, 12]") + Block("Near", "[1.5, 0.1, 12]")));
    Object("Barrel").Destroy();
    RunSteps(3);
    EXPECT_FALSE(IsFree("Near"));
}

TEST_F(ExplosionTest, ARocketBlowsUpAtItsFirstContactButNotOnTheShooterWhoseItIs) {
    Config<BazookaConfig>().explosionRadius = 1.5f;
    Play(Level(
        "  - {name: Shooter, layer: Guard, at: [0, 1, 12], components: {SceneObjectEntity: {componentProcessors: "
        "[AddEnemyComponent]}, Rigidbody: {kinematic: true}, AddRigidBodyComponent: , BoxCollider: {size: 1}}}\n" +
        Barrel("Barrel", "[6, 0.55, 12]") + Block("Near", "[6, 0.1, 13.4]")));

    GameEntity& owned = Rocket({0, 1, 10}, {0, 0, 4});
    owned.AddEnemyId(&Get<SceneObjectEntity>("Shooter"));
    RunSteps(25);
    EXPECT_FALSE(owned.isRicochet()) << "it passes through its own shooter";

    // The same flight without an owner does burst, which shows that 25 steps are enough to reach
    // the shooter.
    GameEntity& stranger = Rocket({0, 1, 10}, {0, 0, 4});
    RunSteps(25);
    EXPECT_TRUE(stranger.isRicochet());

    GameEntity& orphan = Rocket({0, 1, 9}, {0, -4, 0});
    orphan.AddEnemyId(&Get<SceneObjectEntity>("Shooter"));
    Object("Shooter").Destroy();
    RunSteps(25);
    EXPECT_TRUE(orphan.isRicochet()) << "one whose shooter is gone blows up on the floor";

    GameEntity& atBarrel = Rocket({6, 0.6f, 9}, {0, 0, 6});
    RunUntil([&] { return atBarrel.isRicochet(); }, 2);
    RunSteps(2);
    EXPECT_FALSE(IsArmed("Barrel")) << "a rocket's blast sets a barrel off";
    // The rocket, with a radius of 1.5, bursts on the near side of the barrel, while Near stands
    // 1.4 behind the barrel's middle. It is the barrel's own reach of 3.5 that is meant to free
    // it.
    EXPECT_TRUE(IsFree("Near"));
}

TEST_F(ExplosionTest, ARocketSpinsAboutItsFlightWhileItsBodySwingsOutToTheSpiral) {
    BazookaConfig& bazooka = Config<BazookaConfig>();
    bazooka.rocketSpiralRadius = 0.2f;
    bazooka.rocketSpiralSpeed = 5;
    bazooka.rocketTorque = 8;
    Play(Level());
    GameEntity& rocket = Rocket({0, 3, 5}, {3, 0, 4});
    RunSteps(50);

    const Rigidbody& body = *rocket.rigidBody().value;
    // The velocity (3, 0, 4) has length 5, so the flight direction is (0.6, 0, 0.8). The nose
    // points along it and the spin turns about it, at the rate of 8 set as torque.
    EXPECT_THAT(body.Rotation() * Axis::forward, IsNear(Vector3(0.6f, 0, 0.8f), 0.01f));
    EXPECT_THAT(body.AngularVelocity(), IsNear(Vector3(0.6f, 0, 0.8f) * 8.0f, 0.1f));
    EXPECT_NEAR(rocket.rocket().view->LocalPosition().y, 0.2f, 0.01f);
}

}  // namespace
}  // namespace Pevrane
