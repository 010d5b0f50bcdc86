/*
 * Checks how enemies come to life and what they do next: groups woken by the start, a checkpoint,
 * a trigger or an attack on a member, then walking, punching and shooting. Each level is written
 * as YAML, and the tests follow where the player or an enemy stands when a flag changes. Boot
 * loads a level and StartPlay begins it, and tests of the start itself keep the two apart; Play is
 * used where that moment does not matter.
 */
#include "enemies/enemy_test.h"
#include "engine/navigation/nav_agent.h"

namespace Pevrane {
namespace {

using WakeTest = EnemyTest;

TEST_F(WakeTest, GroupsWakeAtTheStartAtACheckpointAndByTheirTrigger) {
    // No enemy can notice the player by distance, so whatever wakes here was woken by its group.
    Config<EnemyConfig>().aggroDistance = 0;
    Boot(Level(R"(
  - {use: templates/checkpoints/start, components: {AddAwakeEnemyGroupsComponent: {enemyGroupsToAwake: [/AtStart]}}}
  - use: templates/checkpoints/pass
    at: [0, 0, 5]
    components: {AddAwakeEnemyGroupsComponent: {enemyGroupsToAwake: [/Ambush]}}
  - {name: AtStart, use: templates/enemies/group, at: [0, 0, 60], children: [{name: A, use: templates/enemies/runner}]}
  - name: Ambush
    use: templates/enemies/hidden_group
    at: [0, 0, 50]
    overrides: {Enemies: {children: [{name: B, use: templates/enemies/runner}]}}
  - name: Near
    use: templates/enemies/group
    at: [0, 0, 26]
    components: {SphereCollider: {radius: 16}}
    children: [{name: C, use: templates/enemies/runner}])",
               "[[0, 0, 14]]"));
    // Loading alone does not fire the start checkpoint; only StartPlay does.
    EXPECT_FALSE(EntityNamed("AtStart").isAwake());

    StartPlay();
    EXPECT_TRUE(EntityNamed("A").isAwake());
    EXPECT_FALSE(Object("B").IsActive());

    ASSERT_TRUE(RunUntil([&] { return EntityNamed("B").isAwake(); }));
    EXPECT_NEAR(PositionOf("Player").z, 5, 0.5);
    EXPECT_TRUE(Object("B").IsActive());

    ASSERT_TRUE(RunUntil([&] { return EntityNamed("C").isAwake(); }));
    // The sphere of radius 16 around z = 26 begins at z = 10. The player touches it slightly
    // earlier, with its centre near 9.7.
    EXPECT_NEAR(PositionOf("Player").z, 9.7, 0.5);
    // Waking and attacking are separate: C is awake but, with an aggro distance of 0, does not
    // attack.
    EXPECT_FALSE(EntityNamed("C").isAggro());
}

TEST_F(WakeTest, ACheckpointCanRevealAGroupWithoutWakingIt) {
    Play(Level(R"(
  - {use: templates/checkpoints/pass, at: [0, 0, 3], components: {AddHiddenEnemyGroupsComponent: {enemyGroups: [/Ambush]}}}
  - name: Ambush
    use: templates/enemies/hidden_group
    at: [0, 0, 16]
    overrides:
      Enemies: {children: [{use: templates/enemies/shield_shooter}, {use: templates/enemies/sumo, at: [3, 0, 0]}]})",
               "[[0, 0, 6]]"));
    ASSERT_TRUE(RunUntil([&] { return Object("Sumo").IsActive(); }));
    EXPECT_NEAR(PositionOf("Player").z, 3, 0.5);
    RunSeconds(1);
    // A second after being shown the group still sleeps, so showing it does not wake it with some
    // delay either.
    EXPECT_FALSE(EntityNamed("Sumo").isAwake());

    // Having been inactive has cost them nothing.
    EXPECT_EQ(EntityNamed("ShieldShooter").armoured().layersLeft, 1);
    EXPECT_GT(Part("Sumo", "Head").Position().y, 1.4);
    // Now the group is woken by hand, to show that its members work: the sumo walks from z = 16 to
    // below 14, and a bullet appears from the shooter.
    EntityNamed("Ambush").isAwake(true);
    EXPECT_TRUE(RunUntil([&] { return PositionOf("Sumo").z < 14; }));
    EXPECT_TRUE(RunUntil([&] { return !Game().GetGroup(GameMatcher::Bullet).IsEmpty(); }));
}

// Its objects are created only as its checkpoint shows them, and their bodies are checked then.
TEST_F(WakeTest, AnAmbushThatTheLevelSwitchesOffComesToLifeWholeAtItsCheckpoint) {
    Play(Level(R"(
  - name: Ambush
    use: templates/encounters/ambush
    at: [0, 0, 4]
    overrides:
      Enemies:
        active: false
        children:
          - {name: Runner, use: templates/enemies/runner, at: [0, 0, 9]}
          - {use: templates/enemies/shield_shooter, at: [2, 0, 12]}
          - {use: templates/enemies/sumo, at: [-2.5, 0, 11]}
          - {use: templates/encounters/crowds/trio, at: [0, 0, 14]}
          - {name: Barrels, use: templates/props/piles/barrels, at: [3, 0, 7]}
          - {name: Crate, use: templates/props/crate, at: [-3, 0.45, 7]})",
               "[[0, 0, 10]]"));
    ASSERT_FALSE(Object("Runner").IsActive());
    // Positions are taken while the objects are still inactive. If bodies overlapped or lost their
    // support on being switched on, the crate or the top barrel would have moved by the later
    // check.
    const Vector3 crate = PositionOf("Crate");
    const Vector3 topBarrel = Object("Barrels").GetTransform().Children().back()->Position();
    ASSERT_TRUE(RunUntil([&] { return Object("Runner").IsActive(); }));
    EXPECT_NEAR(PositionOf("Player").z, 4, 0.5);

    RunSeconds(1);
    EXPECT_THAT(PositionOf("Crate"), IsNear(crate, 0.05f));
    EXPECT_THAT(Object("Barrels").GetTransform().Children().back()->Position(), IsNear(topBarrel, 0.05f));
    EXPECT_GT(Part("Sumo", "Head").Position().y, 1.4);
}

TEST_F(WakeTest, ProvokingASleeperRousesItsGroupButAnAwakeGroupAttacksOneByOne) {
    Play(Level(R"(
  - name: Asleep
    use: templates/enemies/group
    at: [0, 0, 50]
    children: [{name: A, use: templates/enemies/runner}, {name: B, use: templates/enemies/runner, at: [2, 0, 0]}]
  - use: templates/enemies/group
    children:
      - {name: Near, use: templates/enemies/runner, at: [0, 0, 19]}
      - {name: Far, use: templates/enemies/runner, at: [0, 0, 21]})"));
    // B sleeps in a group 50 units away, so its later aggro can come only from what happens to A.
    EXPECT_FALSE(EntityNamed("B").isAggro());

    EntityNamed("A").isDead(true);
    RunSteps(3);
    EXPECT_TRUE(EntityNamed("B").isAggro() && EntityNamed("B").isAwake());
    EXPECT_FALSE(EntityNamed("Asleep").isDead());
    // This group is awake, and yet the runner at 19 attacks while the one at 21 does not: there,
    // each member goes by its own distance.
    EXPECT_TRUE(EntityNamed("Near").isAggro());
    EXPECT_FALSE(EntityNamed("Far").isAggro());
}

TEST_F(WakeTest, TheDelayStartsWithGameplayAndRunsInRealTime) {
    Boot(Level(R"(
  - use: templates/enemies/group
    components: {AddAwakeTimestampComponent: {awakeDelay: 1}}
    children: [{use: templates/enemies/runner, at: [0, 0, 12]}])"));
    // Longer than the delay of 1 second, so a delay counted from loading would already be over
    // when play starts.
    RunSeconds(1.5);
    ASSERT_TRUE(EntityNamed("EnemyGroup").isAwake());

    StartPlay();
    RunSeconds(0.5);
    EXPECT_FALSE(EntityNamed("Runner").isAwake());

    // With the scale at 0 game time stands at 0.5 seconds, while real time reaches 0.5 + 0.6 =
    // 1.1. Only a delay in real time has run out by then.
    GetRuntime().Time().SetScale(0);
    RunSeconds(0.6);
    GetRuntime().Time().SetScale(1);
    RunSteps();
    EXPECT_TRUE(EntityNamed("Runner").isAwake());
}

TEST_F(WakeTest, AStopCheckpointHoldsUntilTheLastOfTheGroupIsDead) {
    Play(Level(R"(
  - {use: templates/checkpoints/stop, at: [0, 0, 2], components: {AddKillEnemyGroupsComponent: {enemyGroupsToKill: [/FirstWave]}}}
  - name: FirstWave
    use: templates/enemies/group
    at: [0, 0, 60]
    children: [{name: A, use: templates/enemies/shooter}, {name: B, use: templates/enemies/shooter, at: [2, 0, 0]}]
  - {name: Stray, use: templates/enemies/runner, at: [5, 0, 60]})",
               "[[0, 0, 30]]"));
    EntityNamed("A").isDead(true);
    RunSeconds(3);
    // One of the two is dead, but the player still waits at the stop, at z = 2.
    EXPECT_NEAR(PositionOf("Player").z, 2, 0.5);

    // An enemy without a group neither holds it nor breaks the step.
    EntityNamed("Stray").isAggro(true);
    EntityNamed("B").isDead(true);
    RunSeconds(2.5);
    EXPECT_TRUE(EntityNamed("FirstWave").isDead());
    EXPECT_GT(PositionOf("Player").z, 4);
}

TEST_F(WakeTest, ARunnerGoesRoundAWallAndPunchesOnTime) {
    Play(Level(R"(
  - {name: Wall, layer: Wall, at: [0, 1, 6], components: {BoxCollider: {size: [4, 2, 0.5]}}}
  - {use: templates/enemies/group, children: [{use: templates/enemies/runner, at: [0, 0, 9]}]})"));
    GameEntity& runner = EntityNamed("Runner");
    GameEntity& player = EntityNamed("Player");
    const float health = player.health().value;
    ASSERT_TRUE(RunUntil([&] { return PositionOf("Runner").z < 6; }));
    // The wall is 4 wide around x = 0, so it covers x from -2 to 2. A runner level with it must be
    // farther out than 2, or it went through.
    EXPECT_GT(std::abs(PositionOf("Runner").x), 2);

    ASSERT_TRUE(RunUntil([&] { return runner.hasHitTimestamp(); }));
    const float windUp = GetRuntime().Time().Now();
    EXPECT_EQ(AnimatorOf("Runner").StateName(1), "Punch");
    ASSERT_TRUE(RunUntil([&] { return player.health().value < health; }));
    // The wind-up runs from the moment the timestamp appears to the moment health drops, and must
    // match the configured duration.
    EXPECT_NEAR(GetRuntime().Time().Now() - windUp, Config<EnemyConfig>().punchDuration, 0.05);

    // Out of reach, the next one is called off.
    RunSteps(2);
    // The next punch has to be under way before the runner is moved off, or there would be nothing
    // to call off.
    ASSERT_TRUE(runner.hasHitTimestamp());
    Object("Runner").GetTransform().SetPosition({0, 0, 4});
    RunSteps(2);
    EXPECT_FALSE(runner.hasHitTimestamp());

    player.isDead(true);
    ASSERT_TRUE(RunUntil([&] { return State() == GameState::GameOver; }));
    RunSteps(2);
    // The end of the game retires the living runner too: it stops counting as an enemy, its agent
    // is switched off and its group is marked dead.
    EXPECT_FALSE(runner.isEnemy() || Get<NavAgent>("Runner").IsEnabled());
    EXPECT_TRUE(EntityNamed("EnemyGroup").isDead());
}

TEST_F(WakeTest, ShootersFaceThePlayerAndFallWithTheirFooting) {
    Face(R"(
      - {name: Ledge, layer: Ground, at: [-6, 3.5, 6], components: {BoxCollider: }}
      - {use: templates/enemies/shooter, at: [-6, 4, 6]})");
    RunSteps(12);
    // From (-6, 6) to the player at the origin the way is (6, -6), which normalizes to the
    // direction of (1, -1).
    EXPECT_THAT(Object("Shooter").GetTransform().Forward(), IsNear(Normalized(Vector3(1, 0, -1)), 0.01f));
    EXPECT_TRUE(EntityNamed("Shooter").isPlayerInRange());

    // Taking the ledge away leaves the shooter without ground, which alone is enough to kill it;
    // nobody attacks it.
    Object("Ledge").SetActive(false);
    RunSeconds(3);
    EXPECT_TRUE(EntityNamed("Shooter").isCorpse());
    EXPECT_LT(Part("Shooter", "Hips").Position().y, 1);
}

TEST_F(WakeTest, AShooterThatMayMoveWalksUntilItSeesThePlayer) {
    Face(R"(
      - {name: Wall, layer: Wall, at: [0, 1, 8], components: {BoxCollider: {size: [4, 2, 0.5]}}}
      - {use: templates/enemies/shooter, at: [0, 0, 10], components: {NavAgent: {enabled: false}, AddNavAgentComponent: }})");
    RunSeconds(1);
    ASSERT_TRUE(EntityNamed("Shooter").isLineOfSightOccluded());
    // The wall blocks its view, but it may not move yet, so it stays in place.
    EXPECT_THAT(PositionOf("Shooter"), IsNear({0, 0, 10}, 0.05f));

    Config<EnemyConfig>().canShooterMove = true;
    ASSERT_TRUE(RunUntil([&] { return !EntityNamed("Shooter").isLineOfSightOccluded(); }, 4));
    const Vector3 inTheOpen = PositionOf("Shooter");
    RunSeconds(1);
    // Once it sees the player it stops, rather than walking on toward them.
    EXPECT_THAT(PositionOf("Shooter"), IsNear(inTheOpen, 0.1f));
}

TEST_F(WakeTest, ARunnerWithoutAnAgentIsNamed) {
    // The error is raised on loading, before play starts, and gives the object's path so that it
    // can be found in the level.
    Boot(Level("\n  - {name: Lame, use: templates/enemies/runner, remove: [AddNavAgentComponent]}"));
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("the runner /Lame needs a NavAgent")));
}

}  // namespace
}  // namespace Pevrane
