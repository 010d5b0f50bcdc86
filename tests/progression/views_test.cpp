/*
 * Plays levels through the runtime and then reads labels, active flags and alphas off the scene,
 * to check what the menu, the play screen and the two result screens show of the player's coins
 * and keys. Each test starts from a wallet of 42 coins and one key and finds its objects by the
 * end of their paths. The waits add up: every timed check counts on the ones before it in the same
 * test.
 */
#include "core/state/game_state_service.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/label.h"
#include "engine/particles/particle_system.h"
#include "force/level/incremental_config.h"
#include "progression/economy_test.h"

namespace Pevrane {
namespace {

class EconomyViews : public EconomyTest {
protected:
    EconomyViews() { draws = true; }

    /// The active object whose path ends so.
    SceneObject& At(std::string_view path) {
        // The first match wins, so an ending must be long enough to tell objects apart: the Hud
        // and the WinScreen both hold one that ends in "Wallet/Count".
        for (SceneObject* object : GetRuntime().Scenes().Objects()) {
            if (object->Path().ends_with(path)) return *object;
        }
        throw Error("there is no object at '{}'", path);
    }
    std::string Text(std::string_view path) { return At(path).Get<Label>().Text(); }
    // True only for On without Off, so a key that shows both pictures at once does not pass as
    // lit.
    bool IsLit(std::string_view keys, int key) {
        return At(fmt::format("{}/Key{}/On", keys, key)).IsActive() &&
               !At(fmt::format("{}/Key{}/Off", keys, key)).IsActive();
    }

    void BootWithCoins() {
        Boot();
        Command("AddCoins 42");
        Command("AddKeys 1");
        RunSteps();
        RunFrames();
    }
};

TEST_F(EconomyViews, TheMenuShowsTheWalletAndThePlayScreenWhatTheLevelAddsToIt) {
    BootWithCoins();
    EXPECT_EQ(Text("MainMenu/Wallet/Count"), "42");
    EXPECT_TRUE(IsLit("MainMenu/Keys", 1));
    EXPECT_FALSE(IsLit("MainMenu/Keys", 2));
    Shoot("economy_menu");

    StartPlay();
    EXPECT_EQ(Text("Hud/WalletCorner/Wallet/Count"), "42");
    EXPECT_EQ(At("WalletCorner/Purse").Get<CanvasGroup>().Alpha(), 0);
    Collect(ResourceType::Coin, 3);
    Collect(ResourceType::Key, 1);
    EXPECT_EQ(Text("WalletCorner/Purse/Added"), "+3");
    EXPECT_EQ(At("WalletCorner/Purse").Get<CanvasGroup>().Alpha(), 1);
    // One key from the wallet and one just collected make two, so the second is lit and the third
    // stays dark.
    EXPECT_TRUE(IsLit("WalletCorner/Keys", 2));
    EXPECT_FALSE(IsLit("WalletCorner/Keys", 3));

    // The coins stream into the wallet and are gone once there.
    ParticleSystem& stream = At("WalletCorner/Stream").Get<ParticleSystem>();
    RunSeconds(0.4);
    ASSERT_TRUE(stream.IsPlaying());
    Shoot("economy_play");
    RunSeconds(1);
    EXPECT_FALSE(stream.IsPlaying());
    // The stream is only a picture of the coins: the 3 collected ones stay in the purse until a
    // win banks them.
    EXPECT_EQ(Text("Hud/WalletCorner/Wallet/Count"), "42");
}

TEST_F(EconomyViews, AWinShowsTheRewardBeingAddedAndTheWalletCountingUpToWhatWasBanked) {
    BootWithCoins();
    StartPlay();
    Collect(ResourceType::Coin, 5);
    End(GameResult::Success);
    const int reward = Config<IncrementalConfig>().endLevelFixedReward;

    EXPECT_EQ(Text("Earnings/Count"), "5");
    EXPECT_FALSE(At("Earnings/Reward").IsActiveSelf());
    EXPECT_EQ(Text("WinScreen/Content/Wallet/Count"), "42");
    // The waits put the checks 1.3, 1.8 and 3.5 seconds after the result: the reward appears, the
    // earnings reach 5 plus the reward, and last the wallet reaches 42 + 5 = 47 plus the reward.
    RunSeconds(1.3);
    EXPECT_TRUE(At("Earnings/Reward").IsActive());
    EXPECT_EQ(Text("Earnings/Reward"), fmt::format("+{}", reward));
    RunSeconds(0.5);
    EXPECT_EQ(Text("Earnings/Count"), std::to_string(5 + reward));
    RunSeconds(0.7);
    Shoot("economy_win");
    RunSeconds(1);
    EXPECT_EQ(Text("WinScreen/Content/Wallet/Count"), std::to_string(47 + reward));
}

TEST_F(EconomyViews, ADefeatShowsWhatIsLostBesideAWalletThatStaysAsItWas) {
    BootWithCoins();
    StartPlay();
    Collect(ResourceType::Coin, 4);
    End(GameResult::Failure);
    RunSeconds(1);
    EXPECT_EQ(Text("Lost/Count"), "4");
    EXPECT_EQ(Text("LoseScreen/Content/Wallet/Count"), "42");
    Shoot("economy_lose");
}

}  // namespace
}  // namespace Pevrane
