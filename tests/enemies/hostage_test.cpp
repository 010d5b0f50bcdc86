/*
 * Checks when a captor kills its hostage and how the hostage is rescued. The parameterized suite
 * builds a small level, puts captor and captive on one spot and reads the outcome from entity
 * flags. The rescue test plays the abduction template instead, grabs the captor and follows the
 * hostage until the last enemy is dead.
 */
#include "enemies/enemy_test.h"
#include "enemies/hostage/hostage_config.h"
#include "engine/animation/animator.h"
#include "engine/canvas/canvas.h"

namespace Pevrane {
namespace {

class HostageTest : public EnemyTest {
protected:
    void SetUp() override {
        EnemyTest::SetUp();
        // This is a squared length, so it means a distance of 4: 3.99 squared is 15.92 and kills,
        // while 4 squared is exactly 16 and does not.
        Config<HostageConfig>().sqrDistanceToKillHostage = 16;
    }

    /// A runner that holds a bare hostage, with the player at the origin and heading along +z.
    void FaceAbductorAt(Vector3 at) {
        // Without speed the runner stays where it is put, so the distance under test cannot shrink
        // during the run.
        Config<EnemyConfig>().enemySpeedRange = Vector2(0);
        // fmt turns the doubled braces into single ones for the YAML and fills {0} and {1} with x
        // and z.
        Play(Level(fmt::format(R"(
  - use: templates/checkpoints/camera_route
    children: [{{use: templates/checkpoints/camera, at: [0, 0, 30]}}]
  - use: templates/enemies/group
    children:
      - {{name: Captive, at: [{0}, 0, {1}],
         components: {{SceneObjectEntity: {{componentProcessors: [AddHostageComponent]}}, AddRigidBodyComponent: ,
                      Rigidbody: {{kinematic: true}}}}}}
      - {{name: Abductor, use: templates/enemies/runner, at: [{0}, 0, {1}],
         components: {{SceneObjectEntity: {{componentProcessors: [AddEnemyComponent, AddEnemyAbductorComponent,
                                                                 AddRunnerComponent, AddSwipeableComponent]}},
                      AddHostageTakenComponent: {{hostageGoe: ../Captive}}}}}})",
                               at.x, at.z)));
        RunSteps(3);
    }
};

struct Threat {
    std::string name;
    Vector3 abductor;
    int revives;
    bool kills;
};

class AbductorTest : public HostageTest, public testing::WithParamInterface<Threat> {};

TEST_P(AbductorTest, KillsOnlyWhenThePlayerComesTooCloseOrGoesPast) {
    const Threat& threat = GetParam();
    Config<PlayerConfig>().revive.maxUsesPerLevel = threat.revives;
    FaceAbductorAt(threat.abductor);
    GameEntity& abductor = EntityNamed("Abductor");
    ASSERT_TRUE(abductor.isAggro());
    // Longer than its time to kill, which plays no part.
    RunUntil([&] { return EntityNamed("Captive").isDead(); }, 6);
    EXPECT_EQ(EntityNamed("Captive").isDead(), threat.kills);
    EXPECT_EQ(abductor.isKillHostage(), threat.kills);
    EXPECT_NE(abductor.hasHostageTaken(), threat.kills);
    // A killed hostage ends in one of two ways: with a revive left it is offered, and with none
    // the player is dead.
    EXPECT_EQ(Meta().isReviveRequest(), threat.kills && threat.revives > 0);
    EXPECT_EQ(Game().playerEntity()->isDead(), threat.kills && threat.revives == 0);
}

// The Behind cases have a squared distance of 9 + 25 = 34, well outside 16, so only the negative z
// can account for the kill.
INSTANTIATE_TEST_SUITE_P(Places, AbductorTest,
                         testing::Values(Threat{"JustWithinReach", {0, 0, 3.99f}, 1, true},
                                         Threat{"AtTheDistance", {0, 0, 4}, 1, false},
                                         Threat{"FarAhead", {3, 0, 12}, 1, false},
                                         Threat{"Behind", {3, 0, -5}, 1, true},
                                         Threat{"BehindWithoutARevive", {3, 0, -5}, 0, true}),
                         [](const testing::TestParamInfo<Threat>& threat) { return threat.param.name; });

TEST_F(HostageTest, AGrabFreesTheHostageWhoIsSafeOnceNoEnemyFights) {
    Face(R"(
      - {use: templates/enemies/abduction, at: [0, 0, 10]}
      - {name: Straggler, use: templates/enemies/runner, at: [4, 0, 16]})");
    GameEntity& hostage = EntityNamed("Hostage");
    Animator& looks = *Object("Hostage").FindInChildren<Animator>();
    ASSERT_TRUE(EntityNamed("Abductor").hasHostageTimestamp());

    Grab("Abductor");
    EXPECT_TRUE(EntityNamed("Abductor").isGrabbed());
    EXPECT_TRUE(hostage.isRescued());
    EXPECT_FALSE(Get<Canvas>("Plea").IsEnabled());
    RunSeconds(1.5);
    // Being rescued and being safe are separate flags; the second waits for the straggler too.
    EXPECT_FALSE(hostage.isHostageSafe()) << "the straggler still fights";
    EXPECT_EQ(looks.StateName(), "Waiting");

    Release();
    for (const char* enemy : {"Abductor", "Straggler"}) EntityNamed(enemy).isDead(true);
    RunSeconds(0.5);
    EXPECT_TRUE(hostage.isHostageSafe());
    EXPECT_FALSE(hostage.isDead());
    EXPECT_EQ(looks.StateName(), "Cheering");
}

}  // namespace
}  // namespace Pevrane
