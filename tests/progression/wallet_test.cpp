/*
 * Checks how coins, keys and gems move from the purse of the running level into the stored wallet,
 * and how that wallet survives restarts, odd values and a damaged file. Collecting fills the
 * purse, a win adds the reward and pays the purse into the wallet, and the start of the next level
 * empties the purse. Tests of storage prepare the store before Boot, because booting is what reads
 * it.
 */
#include <limits>

#include "common/storage/storage_service.h"
#include "core/state/game_state_service.h"
#include "engine/base/files.h"
#include "engine/platform/key_value_store.h"
#include "force/level/incremental_config.h"
#include "progression/economy_test.h"
#include "progression/resources/resource_service.h"

namespace Pevrane {
namespace {

constexpr int most = std::numeric_limits<int>::max();
constexpr int least = std::numeric_limits<int>::min();

class Wallet : public EconomyTest {
protected:
    ResourceService& Resources() { return Service<ResourceService>(); }
    int Coins() { return Resources().GetAmount(ResourceType::Coin); }
    int PurseCoins() { return Meta().roundResources().values.at(ResourceType::Coin); }
    int Reward() { return Config<IncrementalConfig>().endLevelFixedReward; }
    // Copies all the amounts and replaces them together, so that keys and gems keep their values.
    // It goes past Add and Substract, which lets a case start right at the edge of int.
    void SetCoins(int amount) {
        ResourceAmounts wallet = Meta().storedResources().values;
        wallet.at(ResourceType::Coin) = amount;
        Meta().ReplaceStoredResources(wallet);
    }

    void PlayAgain() {
        Continue();
        StartPlay();
    }
};

TEST_F(Wallet, StartsEmptyIsWrittenBackAtOnceAndOutlastsARestart) {
    Boot();
    const Common::IStorageService& storage = Service<Common::IStorageService>();
    // Nothing has been earned yet, so a key found here for every type was written by booting
    // alone.
    for (const ResourceType type : resourceTypes) {
        EXPECT_EQ(Resources().GetAmount(type), 0);
        EXPECT_TRUE(storage.HasKey(StoredResourceKey(type))) << StoredResourceKey(type);
    }
    EXPECT_EQ(StoredResourceKey(ResourceType::Gem), "pvn.resource.Gem");

    Command("AddCoins 12");
    Command("AddKeys 2");
    // A negative amount must be stored and read back as it is, not raised to zero.
    Command("AddGems -3");
    RunSteps();
    Restart();
    Boot();
    EXPECT_EQ(Coins(), 12);
    EXPECT_EQ(Resources().GetAmount(ResourceType::Key), 2);
    EXPECT_EQ(Resources().GetAmount(ResourceType::Gem), -3);
}

TEST_F(Wallet, AWinAddsItsRewardToThePurseAndThenBanksTheWholePurse) {
    // The second round starts from what the first one banked, since the store outlasts Restart.
    // That is why coins are compared with the amount before, and why the key count goes from 1 to
    // 2.
    for (const bool boss : {false, true}) {
        SCOPED_TRACE(boss ? "with the boss defeated" : "without a boss");
        Play("objects: []");
        const int before = Coins();
        Collect(ResourceType::Coin, 7);
        Collect(ResourceType::Key, 1);
        // Set before the level ends, because the win chooses between the two rewards by this flag.
        Game().isBossDefeated(boss);
        End(GameResult::Success);

        const IncrementalConfig& config = Config<IncrementalConfig>();
        const int reward = boss ? config.endLevelBossFixedReward : config.endLevelFixedReward;
        // Banking copies the purse without emptying it, so it still holds the 7 coins and the
        // reward afterwards.
        EXPECT_EQ(PurseCoins(), 7 + reward);
        EXPECT_EQ(Coins(), before + 7 + reward);
        EXPECT_EQ(Resources().GetAmount(ResourceType::Key), boss ? 2 : 1);
        Restart();
    }
}

TEST_F(Wallet, AWinWrittenAgainBeforeTheNextLevelPaysNothingMore) {
    Play("objects: []");
    Collect(ResourceType::Coin, 5);
    End(GameResult::Success);
    ASSERT_EQ(Coins(), 5 + Reward());

    // The same win is written twice more, once through the service and once by command, and
    // neither may pay again.
    Service<GameStateService>().SetGameResult(GameResult::Success);
    RunSteps();
    Command("SetGameState GameOver Success false");
    RunSteps();
    EXPECT_EQ(Coins(), 5 + Reward());
    EXPECT_EQ(PurseCoins(), 5 + Reward());

    PlayAgain();
    EXPECT_EQ(PurseCoins(), 0);
    Collect(ResourceType::Coin, 1);
    End(GameResult::Success);
    // The first level banked 5 and the reward, the second 1 and the reward: 6 and two rewards in
    // all.
    EXPECT_EQ(Coins(), 6 + 2 * Reward());
}

TEST_F(Wallet, ALostLevelBanksNothingAndAWinWrittenOverItLaterBanksThePurseWithoutTheReward) {
    Boot();
    Command("AddCoins 10");
    StartPlay();
    Collect(ResourceType::Coin, 4);
    End(GameResult::Failure);
    EXPECT_EQ(Coins(), 10);
    EXPECT_EQ(PurseCoins(), 4);

    // As the button that skips a lost level does.
    Service<GameStateService>().SetGameResult(GameResult::Success);
    RunSteps();
    // The wallet's 10 and the purse's 4 make 14. The reward is left out because the level had been
    // lost first.
    EXPECT_EQ(Coins(), 14);

    // Losing after the purse was banked takes nothing back, and the 3 coins of the next lost level
    // never reach the wallet, so it stays at 14.
    End(GameResult::Failure);
    Continue();
    StartPlay();
    Collect(ResourceType::Coin, 3);
    End(GameResult::Failure);
    PlayAgain();
    EXPECT_EQ(PurseCoins(), 0);
    EXPECT_EQ(Coins(), 14);
}

TEST_F(Wallet, StopsAtTheEndsOfIntButMayGoBelowNothing) {
    struct Case {
        const char* what;
        int start;
        void (*change)(ResourceService&);
        int expected;
    };
    // Sums past either end of int stop there instead of wrapping: most - 5 + 10 gives most. Taking
    // away least from 0 would give 2147483648, one more than an int holds, so it gives most too.
    // Substract may run into debt, as 20 - 50 = -30 shows, but TryPurchase may not: with 9 coins
    // and a price of 10 it returns false and leaves the 9.
    const Case cases[] = {
        {"add near the top", most - 5, [](ResourceService& wallet) { wallet.Add(ResourceType::Coin, 10); }, most},
        {"subtract into debt", 20, [](ResourceService& wallet) { wallet.Substract(ResourceType::Coin, 50); }, -30},
        {"subtract near the bottom", least + 5,
         [](ResourceService& wallet) { wallet.Substract(ResourceType::Coin, 10); }, least},
        {"subtract the least int", 0, [](ResourceService& wallet) { wallet.Substract(ResourceType::Coin, least); },
         most},
        {"buy with just enough", 10,
         [](ResourceService& wallet) { EXPECT_TRUE(wallet.TryPurchase(ResourceType::Coin, 10)); }, 0},
        {"buy with too little", 9,
         [](ResourceService& wallet) { EXPECT_FALSE(wallet.TryPurchase(ResourceType::Coin, 10)); }, 9},
    };
    Boot();
    for (const Case& test : cases) {
        SCOPED_TRACE(test.what);
        SetCoins(test.start);
        test.change(Resources());
        EXPECT_EQ(Coins(), test.expected);
    }

    // The purse stops there too, and so does the wallet that it is paid into.
    SetCoins(0);
    StartPlay();
    // The purse is full before the win, so the reward cannot raise it any further, and the wallet
    // goes from 0 straight to the same limit.
    Collect(ResourceType::Coin, most);
    End(GameResult::Success);
    EXPECT_EQ(PurseCoins(), most);
    EXPECT_EQ(Coins(), most);
}

TEST_F(Wallet, AStoredValueThatIsNoNumberCountsAsNothingWithOneWarning) {
    // Filled before Boot with one value that is text and one that is a number, to show that the
    // bad one does not spoil its neighbour.
    KeyValueStore& store = GetRuntime().Get<KeyValueStore>();
    store.SetString("pvn.resource.Coin", "lots");
    store.SetInt("pvn.resource.Key", 2);
    Boot();
    EXPECT_EQ(Coins(), 0);
    EXPECT_EQ(Resources().GetAmount(ResourceType::Key), 2);
    // Exactly one warning may name the key, so a value that is reported on every read would fail
    // here.
    EXPECT_EQ(std::ranges::count_if(
                  warnings,
                  [](const std::string& warning) { return warning.find("pvn.resource.Coin") != std::string::npos; }),
              1);
}

TEST_F(Wallet, ADamagedStoreFallsBackOnTheCoinsOfItsLastGoodCopy) {
    Boot();
    Command("AddCoins 30");
    RunSteps();
    const std::filesystem::path file = GetRuntime().Get<KeyValueStore>().File();
    Restart();
    // Written between Restart and Boot, so that the next boot is the one that meets the damage.
    // The 30 coins can then come only from the copy.
    WriteFile(file, "store 1 garbage");
    Boot();
    EXPECT_EQ(Coins(), 30);
    EXPECT_THAT(warnings, testing::Contains(testing::HasSubstr("last good copy")));
}

}  // namespace
}  // namespace Pevrane
