/*
 * Runs the same two checks on each enemy template: left alone it beats the player, and it falls
 * after its own number of swipes. A further test covers the shooting animation of the dual
 * shooter.
 */
#include "enemies/enemy_test.h"

namespace Pevrane {
namespace {

struct Kind {
    std::string name;
    int swipes;  ///< that kill it
};

class EnemyTemplateTest : public EnemyTest, public testing::WithParamInterface<Kind> {
protected:
    void Meet() {
        Play(Level(fmt::format(R"(
  - {{use: templates/enemies/group, children: [{{name: Foe, use: templates/enemies/{}, at: [0, 0, 10]}}]}})",
                               GetParam().name)));
    }
};

TEST_P(EnemyTemplateTest, KillsAnIdlePlayer) {
    // Without revives the player's death leads straight to Failure instead of an offer.
    Config<PlayerConfig>().revive.maxUsesPerLevel = 0;
    Meet();
    EXPECT_TRUE(RunUntil([&] { return Result() == GameResult::Failure; }, 40));
    EXPECT_FALSE(EntityNamed("Foe").isDead());
}

TEST_P(EnemyTemplateTest, FallsToItsNumberOfSwipes) {
    Meet();
    int swipes = 0;
    // The cap of 6 lies above the highest expected count, 4 for the armoured enemy, so one that
    // will not die fails the comparison instead of looping forever.
    for (; swipes < 6 && !EntityNamed("Foe").isDead(); ++swipes) {
        RunSeconds(0.5);
        SwipeAt("Foe");
    }
    EXPECT_EQ(swipes, GetParam().swipes);
    RunSeconds(4);
    EXPECT_LT(Part("Foe", "Head").Position().y, 0.8f);
}

INSTANTIATE_TEST_SUITE_P(Each, EnemyTemplateTest,
                         testing::Values(Kind{"runner", 1}, Kind{"shooter", 1}, Kind{"dual_shooter", 1},
                                         Kind{"shield_runner", 2}, Kind{"shield_shooter", 2}, Kind{"armoured", 4},
                                         Kind{"sumo", 3}),
                         [](const testing::TestParamInfo<Kind>& kind) { return kind.param.name; });

using ShooterAnimationTest = EnemyTest;

TEST_F(ShooterAnimationTest, EachGunKicksTheHandThatHoldsIt) {
    Face(R"(
      - {use: templates/enemies/dual_shooter, at: [0, 0, 12]}
      - {name: OutOfRange, use: templates/enemies/shooter, at: [3, 0, 19]})");
    for (const auto& [grip, layer, state] :
         {std::tuple("GripR", 2, "Shoot Right"), std::tuple("GripL", 3, "Shoot Left")}) {
        // The gun is the first child of the grip and has an entity of its own. The other shooter
        // must not enter the state, which ties the kick to this gun.
        EntityOf(Part("DualShooter", grip).Children().front()->Object())->isShoot(true);
        RunFrames();
        EXPECT_EQ(AnimatorOf("DualShooter").StateName(layer), state);
        EXPECT_NE(AnimatorOf("OutOfRange").StateName(layer), state);
    }
}

}  // namespace
}  // namespace Pevrane
