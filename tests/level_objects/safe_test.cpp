/*
 * Checks how a knock against a wall turns into coins, first as plain arithmetic on the config and
 * then in a played level. The fixture fixes the config before the level loads, so that the amounts
 * are known. Coins move during the simulated steps, so the tests run those first and then compare
 * what is left in the safe with what the round's purse holds.
 */
#include "engine/physics/rigidbody.h"
#include "level_objects/safes/armoured_safe.h"
#include "level_objects/safes/armoured_safe_config.h"
#include "progression/collectibles/collectible_config.h"
#include "support/game_test.h"

namespace Pevrane {
namespace {

// Of 40 coins a fraction of 0.5 makes a share of 20. A squared speed of 10 lies halfway from 4 to
// 16, so it earns the middle of 1 and 20, 10.5, which comes out as 11. What is left caps the
// result last: 9 left pays 9, and 0 left drops even the single coin.
TEST(SafeReward, GrowsWithTheImpactFromOneCoinToItsShareAndNeverPassesWhatIsLeft) {
    ArmouredSafeConfig config;
    config.speedRangeSqr = {4, 16};
    config.maxRewardFraction = 0.5f;
    struct Case {
        float speedSqr;
        int left;
        int reward;
    };
    for (const Case& knock : {Case{3.9f, 40, 0}, Case{4, 40, 1}, Case{10, 40, 11}, Case{16, 29, 20}, Case{100, 29, 20},
                              Case{16, 9, 9}, Case{4, 0, 0}}) {
        EXPECT_EQ(config.RewardFor(knock.speedSqr, 40, knock.left), knock.reward)
            << knock.speedSqr << ", " << knock.left;
    }

    config.speedRangeSqr = {4, 4};
    EXPECT_EQ(config.RewardFor(3.9f, 40, 40), 0);
    EXPECT_EQ(config.RewardFor(4, 40, 40), 20) << "equal bounds pay as for the higher one";
}

class SafeTest : public GameTest {
protected:
    void SetUp() override {
        ArmouredSafeConfig& config = Config<ArmouredSafeConfig>();
        config.isResourceCollectible = false;
        config.speedRangeSqr = {4, 16};
        config.maxRewardFraction = 0.5f;
        config.coinRewards = {35};
        Play(R"(objects:
  - {name: Floor, layer: Ground, components: {BoxCollider: {size: [200, 1, 200], centre: [0, -0.5, 0]}}}
  - {name: Wall, layer: Wall, at: [5.5, 3, 10], components: {BoxCollider: {size: [1, 6, 6]}}}
  - {use: templates/player/player, components: {TweenPath: {waypoints: []}}}
  - {name: Safe, use: templates/props/safe, at: [0, 0.45, 10]}
)");
    }

    GameEntity& Safe() { return EntityNamed("Safe"); }
    int Left() { return Safe().resource().value.amount; }
    int Purse() { return Meta().roundResources().values.at(ResourceType::Coin); }
    bool IsOpen() { return Object("Safe").GetTransform().FindChild("Closed")->Object().IsActive() == false; }

    /// Sends the safe at the wall through the air, from close enough that it arrives within a few steps.
    void Knock(float speed) {
        // The body still carries the bounce of the knock before, so rotation and both velocities
        // are reset along with the position. The wall's near face is at x = 5.
        Rigidbody& body = Get<Rigidbody>("Safe");
        body.SetRotation(Quaternion());
        body.SetPosition({4.45f, 2, 10});
        body.SetAngularVelocity(Vector3(0));
        body.SetVelocity({speed, 0, 0});
        RunSteps(5);
    }
};

TEST_F(SafeTest, HardKnocksPayIntoThePurseUntilTheSafeIsEmptyAndShowsOpen) {
    EXPECT_EQ(Left(), 35);
    Knock(1);
    EXPECT_EQ(Purse(), 0) << "too soft";

    // 5 squared is 25, above the range, so the full share is due: half of 35 is 17.5, paid as 18.
    // The share is taken from the first 35, not from the rest, so the next knock is due 18 again
    // and finds 17.
    Knock(5);
    EXPECT_EQ(Purse(), 18);
    EXPECT_EQ(Left(), 17);
    EXPECT_FALSE(IsOpen());

    Knock(5);
    EXPECT_EQ(Purse(), 35) << "the last knock pays only what is left";
    EXPECT_EQ(Left(), 0);
    EXPECT_TRUE(IsOpen());

    Knock(5);
    EXPECT_EQ(Purse(), 35);
}

TEST_F(SafeTest, AFallenSafePaysWhatIsLeftOnceAndGoes) {
    Safe().resource().value.amount = 7;
    Get<Rigidbody>("Safe").SetPosition({0, -6, 10});
    RunSteps(3);
    EXPECT_EQ(Purse(), 7);
    EXPECT_FALSE(Object("Safe").IsActive());

    // Switched on and dropped once more, the emptied safe must add nothing.
    Object("Safe").SetActive(true);
    Get<Rigidbody>("Safe").SetPosition({0, -7, 10});
    RunSteps(3);
    EXPECT_EQ(Purse(), 7);
}

TEST_F(SafeTest, KnockedCoinsFlyOutAsPickUpsWhenTheyAreCollectible) {
    Config<ArmouredSafeConfig>().isResourceCollectible = true;
    Config<CollectibleConfig>().collectibleCoinConfig.obstaclesDropCoins = false;
    const GameGroup coins = Game().GetGroup(GameMatcher::AllOf(GameMatcher::Collectible, GameMatcher::Pooled));
    // Pooled coins exist while switched off too, so this counts the ones whose object is on.
    const auto active = [&] {
        return std::ranges::count_if(coins,
                                     [](const GameEntity& coin) { return coin.sceneObject().instance->IsActive(); });
    };
    const auto before = active();
    Knock(5);
    EXPECT_EQ(Purse(), 0) << "they must be picked up";
    EXPECT_EQ(active(), before + 3 + 3) << "18 coins are three big ones and three small";
}

}  // namespace
}  // namespace Pevrane
