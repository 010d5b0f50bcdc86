/*
 * Tests boss fights at two levels: a plain runner turned into a boss by a small config, for exact
 * numbers, and the shipped helicopter and tank, for what the player sees. Bosses are hurt either
 * by bullets sent through Pelt or by replacing their health directly, and the tests then run the
 * game for a set time or until a condition holds. Immunity, the early win, the health bar and the
 * boss door all follow from those health changes.
 */
#include "enemies/enemy_test.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/slider.h"
#include "engine/physics/joint.h"
#include "engine/render/renderer.h"

namespace Pevrane {
namespace {

class BossTest : public EnemyTest {
protected:
    // The base SetUp has to run as well, since it fixes the ranges by which the enemies are
    // placed.
    void SetUp() override {
        EnemyTest::SetUp();
        Write("config/bosses/chief", "BossConfig: {immuneTimeAfterHit: 1, health: 10}");
    }

    /// A runner that stands still, made a boss of ten hit points.
    static constexpr std::string_view chief = R"(
      - {name: Chief, use: templates/enemies/runner, at: [0, 0, 12],
         components: {AddBossComponent: {config: config/bosses/chief}}})";

    float Now() { return GetRuntime().Time().Now(); }
    GameEntity& Chief() { return EntityNamed("Chief"); }

    /// Sends one of its own bullets back into it.
    void ShootChief() {
        // Pelt calls the lambda before it gives the bullet its speed, so the shot already counts
        // the Chief as its enemy when it arrives.
        Pelt("templates/weapons/bullet", PositionOf("Chief") + Axis::up, 24,
             [&](GameEntity& shot) { shot.AddEnemyId(&Object("Chief").Get<SceneObjectEntity>()); });
    }
};

TEST_F(BossTest, EveryChangeOfHealthStartsAnImmunePeriodAndTheFirstToRunOutEndsIt) {
    // Forced damage lets bullets through the immunity. At 1 point each, the two shots take the
    // health from 10 to 9 to 8.
    Config<EnemyConfig>().bosses.bulletForcedDamage = true;
    Config<EnemyConfig>().bosses.deflectBulletDamage = 1;
    Face(chief);
    EXPECT_TRUE(Chief().isImmune()) << "from its creation";
    RunSeconds(1);
    ASSERT_FALSE(Chief().isImmune());

    ShootChief();
    const float firstHit = Now();
    ASSERT_EQ(Chief().health().value, 9);
    // Pelt itself runs 0.1 + 1.6 / 24, about 0.17 seconds, so the second hit falls a little over
    // half a second after the first, well inside the immune period of one second.
    RunSeconds(0.4);
    ShootChief();
    EXPECT_EQ(Chief().health().value, 8) << "a bullet hurts it even while it is immune";
    ASSERT_TRUE(RunUntil([&] { return !Chief().isImmune(); }, 2));
    // Had the second hit restarted the period, it would end about 1.5 seconds after the first. The
    // tolerance allows for firstHit being read when Pelt returns, slightly after the impact.
    EXPECT_NEAR(Now() - firstHit, 1, 0.15);

    Config<EnemyConfig>().bosses.bulletForcedDamage = false;
    // This change of health starts a new immune period by itself, so the shot that follows meets
    // an immune boss.
    Chief().ReplaceHealth(7);
    ShootChief();
    EXPECT_EQ(Chief().health().value, 7) << "nor does an unforced bullet, while it is immune";
}

// The parameter is the value of bosses.immediateWin.
class ImmediateWinTest : public BossTest, public testing::WithParamInterface<bool> {};

TEST_P(ImmediateWinTest, EndsTheLevelInTheStepOfTheBosssDeathAheadOfTheFinishLine) {
    const bool immediateWin = GetParam();
    Config<EnemyConfig>().bosses.immediateWin = immediateWin;
    // The player walks to z = 60, through a finish line at 40, with the Chief standing at 12.
    Play(Level(fmt::format("\n  - use: templates/enemies/group\n    children:{}\n"
                           "  - {{use: templates/track/finish_line, at: [0, 0, 40]}}",
                           chief),
               "[[0, 0, 60]]"));
    // Outlasts the one second of immunity that begins with the boss's creation.
    RunSeconds(1.1);
    Chief().ReplaceHealth(0);
    RunSteps();
    EXPECT_TRUE(Chief().isDead());
    EXPECT_TRUE(Game().isBossDefeated());
    // Still short of the line at 40, so a success here can only come from the boss's death.
    EXPECT_LT(PositionOf("Player").z, 30);
    EXPECT_EQ(State(), immediateWin ? GameState::GameOver : GameState::Gameplay);
    EXPECT_EQ(Result(), immediateWin ? GameResult::Success : GameResult::None);
}

INSTANTIATE_TEST_SUITE_P(WithAndWithout, ImmediateWinTest, testing::Bool());

TEST_F(BossTest, TheHealthBarIsFullAtTheHealthWithWhichPlayBegins) {
    // Boots without starting play, which leaves room to change the health before the fight begins.
    Boot(Level(fmt::format("\n  - use: templates/enemies/group\n    children:{}", chief)));
    const CanvasGroup& bar = Get<CanvasGroup>("BossHealth");
    const Slider& slider = Part("BossHealth", "Slider").Object().Get<Slider>();
    // The bar must take this 20 as full, not the 10 of the config. The 15 set later then reads 15
    // / 20 = 0.75.
    Chief().ReplaceHealth(20);
    Chief().isAggro(true);
    StartPlay();
    RunSeconds(1.1);
    EXPECT_EQ(bar.Alpha(), 1) << "it attacked before play began";
    EXPECT_FLOAT_EQ(slider.Value(), 1);

    Chief().ReplaceHealth(15);
    RunSeconds(0.6);
    EXPECT_FLOAT_EQ(slider.Value(), 0.75f);
    Chief().ReplaceHealth(0);
    EXPECT_TRUE(RunUntil([&] { return bar.Alpha() == 0; }, 3));
}

/// The shipped bosses, put before a player who does nothing.
class ShippedBossTest : public EnemyTest {
protected:
    void Meet(std::string_view boss, std::string_view waypoints) {
        // Doubled braces come out as single ones. Level inserts the finished text as an argument
        // and does not format it again, so one doubling is enough.
        Play(Level(fmt::format(R"(
  - use: templates/encounters/fight
    children:
      - {{name: Boss, use: templates/bosses/{}, at: [0, 0, 14], components: {{TweenPath: {{waypoints: {}}}}}}}
      - {{name: Pad, components: {{DisableOnBoss: {{disableOnBoss: Lights}}}}, children: [{{name: Lights}}]}}
  - {{use: templates/bosses/boss_door, at: [0, 0, 24]}})",
                               boss, waypoints)));
        RunSeconds(3);
    }
    /// Until its door is open.
    void Defeat() {
        EntityNamed("Boss").ReplaceHealth(0);
        // The right leaf slides to about x = 3.9, so passing 3.89 counts as open.
        EXPECT_TRUE(RunUntil([&] { return Part("BossDoor", "Right").Position().x > 3.89f; }, 4));
    }
    bool IsGrey(std::string_view part) {
        // Compares the material asset itself, not its colour.
        return Object(part).Get<Renderer>().SharedMaterial() ==
               GetRuntime().Assets().Load<Material>("materials/bosses/scorched");
    }
};

TEST_F(ShippedBossTest, TheHelicopterTakesOffAndFallsWhenItDies) {
    Meet("helicopter", "[[0, 4, 12], [-3, 4, 14], [3, 4, 14]]");
    EXPECT_FALSE(Object("Lights").IsActive()) << "while the boss fights";
    // The path runs at a height of 4, so a hull above 3 has taken off. After the death it must
    // have dropped below 2.5 by the time the door is open.
    EXPECT_GT(PositionOf("Hull").y, 3);
    EXPECT_FALSE(Get<Rigidbody>("Hull").IsKinematic());

    Defeat();
    EXPECT_EQ(Object("Hull").Find<Joint>(), nullptr);
    EXPECT_LT(PositionOf("Hull").y, 2.5f);
    EXPECT_TRUE(IsGrey("Model") && Object("Trail").IsActive());
    EXPECT_NEAR(Part("BossDoor", "Left").Position().x, -3.9, 0.01);
}

TEST_F(ShippedBossTest, TheTankDrivesItsRoundsAndLeavesItsWreck) {
    Meet("tank", "[[-3, 0, 11], [3, 0, 11]]");
    EXPECT_FALSE(Object("Lights").IsActive());
    EXPECT_GT(Distance(PositionOf("Boss"), Vector3(0, 0, 14)), 1) << "it has set off";
    EXPECT_EQ(Get<Animator>("Active").GetBool("Ride"), true);
    // Both directions are flattened, so the difference in height between turret and player does
    // not count.
    const Vector3 toPlayer = Normalized(Flattened(PositionOf("Player") - PositionOf("Turret")));
    EXPECT_THAT(Flattened(Object("Turret").GetTransform().Forward()), IsNear(toPlayer, 0.05f));

    Defeat();
    // The death swaps two objects: the driving model goes inactive and the wreck takes its place.
    EXPECT_FALSE(Object("Active").IsActive());
    EXPECT_TRUE(Object("Wreck").IsActive());
}

}  // namespace
}  // namespace Pevrane
