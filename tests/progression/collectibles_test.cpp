/*
 * Plays small levels written as YAML and checks how coins and keys are taken, burst, shown and
 * remembered. The fixture's PlayAmong puts a floor and a player around the objects of a test; the
 * tests then run the simulation and read the purse of the round, the entities and the coins that
 * are out of the pool. Settings are changed through references into the live configuration, so
 * those that shape a level have to be set before it is played. The later tests add a zone of their
 * own, the wallet and the storage.
 */
#include <numeric>

#include "common/pools/object_pool_service.h"
#include "common/storage/storage_service.h"
#include "core/levels/level_service.h"
#include "core/state/game_state_service.h"
#include "force/targets.h"
#include "progression/collectibles/coin_burst.h"
#include "progression/collectibles/collectible_config.h"
#include "progression/resources/resource_service.h"
#include "support/game_test.h"

namespace Pevrane {
namespace {

/// A floor, and a player who runs that far along z from the origin.
std::string FloorAndPlayer(float pathLength) {
    // The text starts with a line break, so it can follow "objects:" directly. A box one unit
    // high, placed at -0.5, has its top at y = 0, where the player runs.
    return fmt::format(R"(
  - {{layer: Ground, at: [0, -0.5, 0], components: {{BoxCollider: {{size: [40, 1, 200]}}}}}}
  - {{use: templates/player/player, components: {{TweenPath: {{waypoints: [[0, 0, {}]]}}}}}})",
                       pathLength);
}

class Collectibles : public GameTest {
protected:
    // A reference into the loaded configuration: what a test writes here is what the game reads.
    CollectibleCoinConfig& Coins() { return Config<CollectibleConfig>().collectibleCoinConfig; }
    // What this round has collected, as opposed to the wallet. A type without an entry throws.
    int Purse(ResourceType type) { return Meta().roundResources().values.at(type); }

    /// The player stands unless it is given a way.
    void PlayAmong(std::string_view objects, float pathLength = 0.01f) {
        // The default path of 0.01 is too short to reach anything, yet still gives the player's
        // TweenPath a waypoint.
        Play(fmt::format("objects:{}\n{}", FloorAndPlayer(pathLength), objects));
    }

    /// The coins out of the pool, by what each is worth.
    std::vector<int> BurstCoinsOut() {
        std::vector<int> worths;
        for (GameEntity& coin : Game().GetGroup(GameMatcher::AllOf(GameMatcher::Collectible, GameMatcher::Pooled))) {
            worths.push_back(coin.resource().value.amount);
        }
        return worths;
    }
    int WorthOut() {
        const std::vector<int> worths = BurstCoinsOut();
        return std::accumulate(worths.begin(), worths.end(), 0);
    }

    // Asks for the scene object, which goes when a pick-up has shrunk away; EntityNamed is for
    // what is still there.
    bool Exists(std::string_view name) { return GetRuntime().Scenes().FindObject(name) != nullptr; }
};

TEST_F(Collectibles, ThePlayerTakesWhatItTouchesWhatFliesToItAndWhatFallsOutOfTheLevel) {
    PlayAmong(R"(
  - {name: OnTheWay, use: templates/collectibles/coin, at: [0, 1, 6]}
  - {name: Near, use: templates/collectibles/coin, at: [3, 1, 10]}
  - {name: Far, use: templates/collectibles/coin, at: [7, 1, 10]}
  - {name: Key, use: templates/collectibles/key, at: [0, 1, 13]}
  - {name: Falling, use: templates/collectibles/coin, at: [30, -8, 0], components: {Rigidbody: {kinematic: false}}})",
              20);
    // Position 16 lies past the key at 13 and short of the path's end at 20, so everything within
    // reach has been passed.
    ASSERT_TRUE(RunUntil([&] { return PositionOf("Player").z > 16; }, 20));
    // OnTheWay is run into, Near flies over from three units aside, and Falling, beside the floor
    // and already below it, drops out of the level. Far, seven units aside, stays.
    EXPECT_EQ(Purse(ResourceType::Coin), 3);
    EXPECT_EQ(Purse(ResourceType::Key), 1);
    EXPECT_FALSE(EntityNamed("Far").isCollected() || EntityNamed("Far").isAttracted());

    // A pick-up shrinks away and is gone a moment later.
    EXPECT_FALSE(Exists("OnTheWay"));
    // The coin at 6 was taken long before, but the key at 13 only just now, so it gets time to
    // shrink.
    RunSeconds(0.6);
    EXPECT_FALSE(Exists("Key"));
    EXPECT_TRUE(Exists("Far"));
}

TEST_F(Collectibles, ABurstRingsThePointWithTheFirstCoinTowardThePlayerAndAsFewCoinsAsItCan) {
    PlayAmong("");
    // The split below rests on this value: 7 is one coin of 5 and two of 1.
    ASSERT_EQ(BigCoinValue(Coins()), 5);
    BurstCoins(Service<Common::IObjectPoolService>(), Coins(), 7, {0, 1, 10}, {0, 0, 0});
    RunSteps();

    std::vector<Vector3> headings;
    for (GameEntity& coin : Game().GetGroup(GameMatcher::AllOf(GameMatcher::Collectible, GameMatcher::Pooled))) {
        // Flattened and normalized, so that only the direction over the ground counts, not the
        // speed or the upward throw.
        headings.push_back(Normalized(Flattened(BodyOf(coin).Velocity())));
    }
    EXPECT_THAT(BurstCoinsOut(), testing::ElementsAre(5, 1, 1));
    ASSERT_EQ(headings.size(), 3);
    // From the point at z = 10 to the player's place at the origin, the way over the ground is (0,
    // 0, -1).
    EXPECT_THAT(headings[0], IsNear({0, 0, -1}, 0.01f));
    // Three coins in a ring stand 120 degrees apart, and the cosine of 120 degrees is -0.5.
    for (const Vector3& heading : {headings[1], headings[2]}) EXPECT_NEAR(dot(heading, headings[0]), -0.5f, 0.01f);
    // Two coins on the same side would pass the check above too. On opposite sides their x parts
    // are about 0.87 and -0.87, which differ by 1.73.
    EXPECT_GT(std::abs(dot(headings[1], {1, 0, 0}) - dot(headings[2], {1, 0, 0})), 1);
}

// Each death pays one or two coins until the eight of the level are spent, so eight victims are
// enough to spend them all.
TEST_F(Collectibles, DeadEnemiesBurstUntilTheBudgetIsSpentAndTheCoinsGoBackAsPlayEnds) {
    // Eight sources and a most of two coins make each chance certain.
    Coins().coinsPerLevel = 8;
    Coins().maxCoinInObjectFraction = 0.25f;
    std::string enemies;
    for (int i = 0; i < 8; ++i) enemies += fmt::format("{{use: templates/enemies/runner, at: [{}, 0, 0]}},", i - 4);
    PlayAmong(
        fmt::format("  - {{name: Group, use: templates/enemies/group, at: [0, 0, 60], children: [{}]}}", enemies));
    ASSERT_FLOAT_EQ(Game().burstCoinProbability().value, 1);

    std::vector<Ref<GameEntity>> victims;
    // Collected first, so that the loop below does not walk a live group while its members die.
    for (GameEntity& enemy : Game().GetGroup(GameMatcher::Enemy)) victims.emplace_back(&enemy);
    for (const Ref<GameEntity>& enemy : victims) {
        const int before = WorthOut();
        enemy->isDead(true);
        RunSteps();
        // The coins stay out during the loop, so the difference is what this one death paid.
        const int burst = WorthOut() - before;
        if (before < 8) {
            EXPECT_TRUE(enemy->isNoCoinChance());
            EXPECT_TRUE(burst >= 1 && burst <= 2) << burst;
        } else {
            EXPECT_EQ(burst, 0);
        }
    }
    // Exactly the budget, so the last burst is cut to what is left: after 2, 2, 2 and 1 only a
    // single coin can follow.
    EXPECT_EQ(WorthOut(), 8);
    EXPECT_EQ(Game().burstCoinPool().value, 0);

    // The end of play, not the pick-up, sends these coins back to their pool.
    Service<GameStateService>().SetState(GameState::GameOver);
    RunSteps();
    EXPECT_TRUE(BurstCoinsOut().empty());
}

TEST_F(Collectibles, APropUsesItsOneChanceOnItsFirstFastHitOutsideATutorial) {
    PlayAmong(
        "  - {name: Prop, use: templates/props/crate, at: [0, 20, 40], components: {Rigidbody: {useGravity: false}}}");
    // A probability of at least 1 takes the luck out of what follows.
    ASSERT_GE(Game().burstCoinProbability().value, 1);
    GameEntity& prop = EntityNamed("Prop");
    // Sets the speed and then reports a collision by hand, without a second body. Without gravity
    // the prop has no other speed than this. Returns whether the chance has been used.
    const auto hit = [&](float speed) {
        BodyOf(prop).SetVelocity({speed, 0, 0});
        Input().CreateEntity().AddCollision(&prop, nullptr, CollisionEventType::Enter, {});
        RunSteps();
        return prop.isNoCoinChance();
    };
    // The order counts, since the chance can be used only once: too slow, then fast but in a
    // tutorial, then the same fast hit without one.
    EXPECT_FALSE(hit(0.1f));
    Game().SetTutorial(TutorialState::Swipe);
    EXPECT_FALSE(hit(3));
    Game().RemoveTutorial();
    EXPECT_TRUE(hit(3));
    EXPECT_GE(WorthOut(), 1);
}

TEST_F(Collectibles, KeysLieOutInEverySoManyLevelsWhileTheWalletHoldsFewerThanThree) {
    struct Case {
        int every;
        int completed;
        int held;
        bool shown;
    };
    // With keys every 3 levels, 6 completed is a multiple and shows the key, 7 is not. Three keys
    // in the wallet hide it even at 6. An interval of 0 shows it at 0 completed and hides it at 3.
    const Case cases[] = {{3, 6, 2, true}, {3, 6, 3, false}, {3, 7, 2, false}, {0, 0, 0, true}, {0, 3, 0, false}};
    Write("levels/test", fmt::format("objects:{}\n  - {{name: Key, use: templates/collectibles/key, at: [0, 1, 5]}}",
                                     FloorAndPlayer(0.01f)));
    std::string levels;
    // Eight levels, because the cases load up to index 7.
    for (int i = 0; i < 8; ++i) levels += "{sceneName: levels/test},";
    Write("config/zones", fmt::format("ZoneList: {{zones: [{{levels: [{}]}}]}}", levels));
    BootWithZones();

    for (const Case& test : cases) {
        SCOPED_TRACE(fmt::format("{} completed, {} held, keys every {}", test.completed, test.held, test.every));
        Config<CollectibleConfig>().numLevelsForKeys = test.every;
        ResourceService& wallet = Service<ResourceService>();
        // Adds the difference, which may be negative: from 3 held to 2 it adds -1.
        wallet.Add(ResourceType::Key, test.held - wallet.GetAmount(ResourceType::Key));
        Command(fmt::format("LoadStage 0 {}", test.completed));
        ASSERT_TRUE(RunUntil([&] { return !Service<LevelService>().IsLoading(); }));
        RunSteps(2);
        // Makes sure that loading stage n stands for n completed levels, on which the table
        // relies.
        ASSERT_EQ(Service<LevelService>().GetTotalCompletedLevels(), test.completed);
        EXPECT_EQ(Object("Key").IsActive(), test.shown);
    }
}

}  // namespace
}  // namespace Pevrane

namespace Pevrane {
namespace {

// Pick-ups carry no starting place in the shipped game, so they come back with their level. One that is given its
// place is remembered when taken, where the designer asks for that, and is gone when the level is played again.
TEST_F(Collectibles, APickUpThatKnowsItsPlaceIsRememberedAsTakenWhereTheDesignerAsks) {
    // A reference, so that the switch below takes effect in the running game.
    auto& persistent = Config<CollectibleConfig>().persistentCollectibles;
    const Vector3 start(0, 1, 6);
    // The place has to be given anew in each play, as the entity is a new one. Returns false if
    // the coin is not taken in time.
    const auto placeAndTake = [&] {
        EntityNamed("Remembered").AddPosition(start);
        return RunUntil([&] { return EntityNamed("Remembered").isCollected(); }, 20);
    };
    const auto playAgain = [&] {
        Continue();
        StartPlay();
    };

    persistent = false;
    PlayAmong("\n  - {name: Remembered, use: templates/collectibles/coin, at: [0, 1, 6]}", 20);
    ASSERT_TRUE(placeAndTake());
    // The key is made of the zone, the level and the place with three decimals. It is used again
    // after each replay, which works because the replays stay on the same level.
    const std::string key = fmt::format("pvn.collectible_{}_{}_(0.000, 1.000, 6.000)", Meta().currentZone().number,
                                        Meta().currentLevel().number);
    auto& storage = Service<Common::IStorageService>();
    EXPECT_FALSE(storage.HasKey(key));

    persistent = true;
    playAgain();
    ASSERT_TRUE(placeAndTake());
    EXPECT_TRUE(storage.GetBool(key));
    playAgain();
    // Only with its place can the coin be matched with the stored key, so it goes after this line
    // and not at loading.
    EntityNamed("Remembered").AddPosition(start);
    RunSteps();
    RunFrames(1);
    EXPECT_FALSE(Exists("Remembered"));
}

}  // namespace
}  // namespace Pevrane
