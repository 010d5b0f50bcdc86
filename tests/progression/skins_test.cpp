/*
 * Plays the booted game through its menus and end screens to check how skins are won, bought, worn
 * and saved, and how upgrades and offers are paid for. Tests act through the services, console
 * commands, taps or a button's own methods, then run steps for the simulation and frames for the
 * views before they look. Most state lives in the storage and the wallet, so it carries over from
 * one level to the next within a test, and later expectations build on earlier ones. Tests that
 * tap, or read what the screen shows, turn drawing on before Boot(). Configuration that shapes the
 * offers is set before Boot() too.
 */
#include <limits>

#include "common/gui/windows/window.h"
#include "common/storage/storage_service.h"
#include "core/levels/level_service.h"
#include "core/signals/signal.h"
#include "core/state/game_state_service.h"
#include "core/state/result_popups.h"
#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/canvas/button.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/image.h"
#include "engine/canvas/label.h"
#include "engine/particles/particle_system.h"
#include "force/level/incremental_config.h"
#include "force/level/incremental_service.h"
#include "progression/economy_test.h"
#include "progression/offers/offer_views.h"
#include "progression/offers/offers_config.h"
#include "progression/resources/resource_service.h"
#include "progression/skins/skin_service.h"
#include "progression/skins/skin_shop.h"
#include "progression/skins/skin_views.h"
#include "progression/upgrades/upgrade_menu.h"
#include "publisher/ads/ad_service.h"

namespace Pevrane {
namespace {

// Adds lookups by path and short names for the skin service, the stored values and the rewarded
// videos.
class SkinsTest : public EconomyTest {
protected:
    /// The object at the end of that path, active or not.
    SceneObject& At(std::string_view path) {
        // The first object whose path ends that way wins, so a path needs enough parents to tell
        // it from others of the same name. Hidden objects are included, since many checks are
        // about what is not shown.
        for (SceneObject* object : GetRuntime().Scenes().Objects(Inactive::Include)) {
            if (object->Path().ends_with(path)) return *object;
        }
        throw Error("there is no object at '{}'", path);
    }
    std::string Text(std::string_view path) { return At(path).Get<Label>().Text(); }
    float Alpha(std::string_view path) { return At(path).Get<CanvasGroup>().Alpha(); }

    SkinService& Skins() { return Service<SkinService>(); }
    Ref<Skin> SkinNamed(std::string_view name) { return Skins().GetSkinByName(name); }
    Common::IStorageService& Storage() { return Service<Common::IStorageService>(); }
    // The position in the skin list up to which progress skins were won or passed over, read
    // straight from the storage.
    int Cursor() { return Storage().GetInt("pvn.lastProgressSkinID"); }
    std::string Worn() { return Skins().GetCurrent()->Name(); }
    // Counts the announcements, not the skins owned: the default skin has none, and neither has a
    // skin loaded from a save.
    int Unlocks() { return Meta().GetGroup(MetaMatcher::SkinUnlocked).count(); }
    int Coins() { return Service<ResourceService>().GetAmount(ResourceType::Coin); }
    /// The name of the hands that the player's skin holder shows.
    std::string Hands() {
        // The last child is the newest. An empty holder gives an empty name instead of failing.
        const auto children = Object("SkinHolder").GetTransform().Children();
        return children.empty() ? "" : children.back()->Object().Name();
    }

    /// Runs until the rewarded video's card has been and gone.
    void Watch(WatchRVButton& button) {
        // The card has to be up right after the click. The step and the frame at the end let the
        // reward reach the game and then the views.
        button.Click();
        ASSERT_TRUE(Object("RewardedVideo").IsActive());
        ASSERT_TRUE(RunUntil([&] { return !Object("RewardedVideo").IsActive(); }));
        RunSteps();
        RunFrames();
    }
};

TEST_F(SkinsTest, TheProgressSkinsComeInTheirOrderAndThosePassedOverComeRoundAgain) {
    Boot();
    RunFrames();
    EXPECT_EQ(Worn(), "classic");
    EXPECT_TRUE(Skins().IsUnlocked(*Skins().GetDefaultSkin()));
    EXPECT_EQ(Unlocks(), 0) << "the default skin is owned, not won";
    EXPECT_EQ(Storage().GetString("pvn.currentSkin"), "classic");
    EXPECT_EQ(Hands(), "classic");

    EXPECT_EQ(Skins().GetNextProgressSkin()->Name(), "crimson");
    Skins().UnlockNextProgressSkin();
    EXPECT_EQ(Worn(), "crimson");
    // The cursor now stands on crimson. Skipping moves it to 2, which is jungle, and jungle
    // therefore comes last in the loop below.
    EXPECT_EQ(Cursor(), 1);
    EXPECT_EQ(Unlocks(), 1);

    // A skipped skin is passed over, and one unlocked by other means too.
    Skins().SkipProgressSkin();
    EXPECT_EQ(Cursor(), 2);
    // With false the skin is won but not put on, so crimson is still worn.
    Skins().UnlockSkin(SkinNamed("tiger"), false);
    EXPECT_EQ(Worn(), "crimson");
    for (const char* next : {"boxer", "ninja", "arctic", "jungle"}) {
        ASSERT_EQ(Skins().GetNextProgressSkin()->Name(), next);
        Skins().UnlockNextProgressSkin();
        EXPECT_EQ(Worn(), next);
    }
    // Back at 2, since the search went round the list and ended on the skipped jungle.
    EXPECT_EQ(Cursor(), 2);
    // Crimson, tiger, boxer, ninja, arctic and jungle.
    EXPECT_EQ(Unlocks(), 6);

    EXPECT_EQ(Skins().GetNextProgressSkin(), nullptr);
    EXPECT_EQ(Skins().LockedSkinCount(Rarity::Progress), 0);
    // With no progress skin left to win, this changes nothing and the cursor stays.
    Skins().UnlockNextProgressSkin();
    EXPECT_EQ(Cursor(), 2);
    // The service reads its cursor from the storage, so writing it there puts it on the last skin.
    Storage().SetInt("pvn.lastProgressSkinID", 13);
    Skins().SkipProgressSkin();
    EXPECT_EQ(Cursor(), 13) << "the cursor stops at the last skin";

    // Unlocking again announces nothing and keeps the hands.
    Skins().UnlockSkin(SkinNamed("jungle"), true);
    RunFrames();
    EXPECT_EQ(Unlocks(), 6);
    EXPECT_EQ(Hands(), "jungle");
}

TEST_F(SkinsTest, AWornSkinAndTheWholeProgressOutlastARestartAndAStrangeNameGivesTheDefault) {
    Boot();
    Skins().UnlockNextProgressSkin();
    Skins().SkipProgressSkin();
    // One of the three tokens inferno needs, so it is saved as a partial count.
    Skins().AddUnlockToken(SkinNamed("inferno"), true);
    Skins().IncrementSkinConst(Rarity::Common);
    Skins().SetRVDelay(Rarity::Epic);
    Service<IncrementalService>().IncrementForceLevel();
    RunFrames();
    RunSteps();
    // Kept to compare after the restart: the exact date must come back, not a new delay counted
    // from then.
    const Common::Date delay = Skins().GetRVDelay(Rarity::Epic);
    Restart();

    Boot();
    RunFrames();
    EXPECT_EQ(Worn(), "crimson");
    EXPECT_EQ(Hands(), "crimson");
    EXPECT_EQ(Cursor(), 2);
    EXPECT_EQ(Skins().GetUnlockTokens(*SkinNamed("inferno")), 1);
    // One increment doubles the price, so a lost multiplier would show as the plain base price.
    EXPECT_EQ(Skins().GetSkinCost(Rarity::Common), 2 * Config<SkinsConfig>().baseSkinPrice);
    EXPECT_EQ(Skins().GetRVDelay(Rarity::Epic), delay);
    EXPECT_EQ(Service<IncrementalService>().GetForceLevel(), 1);
    EXPECT_EQ(Unlocks(), 0) << "nothing is announced again";

    Storage().SetString("pvn.currentSkin", "gone");
    // The name was written past the service, so the save is asked for by hand and made in the next
    // step, before the restart.
    Meta().flagSaveRequest(true);
    RunSteps();
    Restart();
    Boot();
    EXPECT_EQ(Worn(), "classic");
}

TEST_F(SkinsTest, EachRarityDoublesItsOwnPriceUpToTheLargestInt) {
    Config<SkinsConfig>().baseSkinPrice = 100;
    Boot();
    EXPECT_EQ(Skins().GetSkinCost(Rarity::Common), 100);
    Skins().IncrementSkinConst(Rarity::Common);
    EXPECT_EQ(Skins().GetSkinCost(Rarity::Common), 200);
    Skins().IncrementSkinConst(Rarity::Common);
    EXPECT_EQ(Skins().GetSkinCost(Rarity::Common), 400);
    // Two doublings of the common price have left the epic one alone.
    EXPECT_EQ(Skins().GetSkinCost(Rarity::Epic), 100);

    constexpr int largest = std::numeric_limits<int>::max();
    // The common multiplier is 4 by now, and 4 times 1,500,000,000 is more than an int holds, so
    // the price stops at the largest one. The base price is read at each call, so changing it
    // after Boot() works.
    Config<SkinsConfig>().baseSkinPrice = 1'500'000'000;
    EXPECT_EQ(Skins().GetSkinCost(Rarity::Common), largest);
    // Forty doublings would overflow the multiplier itself, so it has to stop at the largest int
    // as well, and is stored as that.
    for (int doubling = 0; doubling < 40; ++doubling) Skins().IncrementSkinConst(Rarity::Epic);
    EXPECT_EQ(Skins().GetSkinCost(Rarity::Epic), largest);
    EXPECT_EQ(Storage().GetInt("pvn.skinPriceMultiplierEpic"), largest);
}

TEST_F(SkinsTest, TheLastTokenUnlocksASkinAndABoughtOneRaisesThePriceOfItsRarity) {
    Config<SkinsConfig>().baseSkinPrice = 100;
    Boot();
    const Ref<Skin> inferno = SkinNamed("inferno");
    ASSERT_EQ(inferno->unlockTokens, 3);
    Skins().AddUnlockToken(inferno, true);
    Skins().AddUnlockToken(inferno, true);
    EXPECT_EQ(Skins().GetUnlockTokens(*inferno), 2);
    EXPECT_FALSE(Skins().IsUnlocked(*inferno));
    // The third of three tokens unlocks the skin and puts it on. True marks a token from a video,
    // which leaves the price alone.
    Skins().AddUnlockToken(inferno, true);
    EXPECT_TRUE(Skins().IsUnlocked(*inferno));
    EXPECT_EQ(Worn(), "inferno");
    EXPECT_EQ(Skins().GetSkinCost(Rarity::Epic), 100) << "videos cost nothing";

    // False marks a bought token. Racer needs only this one, and the common price goes from 100 to
    // 200.
    Skins().AddUnlockToken(SkinNamed("racer"), false);
    EXPECT_EQ(Worn(), "racer");
    EXPECT_EQ(Skins().GetSkinCost(Rarity::Common), 200);
}

TEST_F(SkinsTest, AVideoEarnsATokenOnlyOnceItsDelayIsOver) {
    draws = true;
    Boot();
    // The button belongs to the epic skin, so its delay and its tokens are those of Rarity::Epic
    // and inferno.
    SkinTokenRVButton& button = Get<SkinTokenRVButton>("VideoButton");
    At("MainMenu/SkinsWindow").Get<Common::Window>().Open();
    RunSeconds(1);
    EXPECT_TRUE(Skins().IsRVDelayOver(Rarity::Epic));
    EXPECT_FALSE(At("VideoButton/Waiting").IsActive());
    EXPECT_EQ(Text("Epic/Tokens/Count"), "0/3");

    Watch(button);
    EXPECT_EQ(Skins().GetUnlockTokens(*SkinNamed("inferno")), 1);
    EXPECT_EQ(Text("Epic/Tokens/Count"), "1/3");
    const auto wait = Skins().GetRVDelay(Rarity::Epic) - Common::Calendar::Now();
    const double minutes = std::chrono::duration<double, std::ratio<60>>(wait).count();
    // Twelve hours are 720 minutes; the tolerance of 0.1 leaves six seconds for the test itself.
    EXPECT_NEAR(minutes, 720, 0.1);
    // The delay is kept for each rarity, so a common skin can still be earned.
    EXPECT_TRUE(Skins().IsRVDelayOver(Rarity::Common));
    EXPECT_TRUE(At("VideoButton/Waiting").IsActive()) << "which covers the button";
    // The clock runs on while the test does, so a few seconds may be gone already.
    EXPECT_THAT(Text("VideoButton/Waiting/Time"), testing::MatchesRegex("11:59:5.|12:00:00")) << "twelve hours";
    Shoot("skins_token_waiting");

    // A video that gets through anyway earns nothing.
    Watch(button);
    EXPECT_EQ(Skins().GetUnlockTokens(*SkinNamed("inferno")), 1);

    // The wait runs out while the window is closed, and the button is open to a video when the window opens again.
    At("MainMenu/SkinsWindow").Get<Common::Window>().Close();
    RunSeconds(0.5);
    // Puts the end of the wait one second into the past instead of waiting twelve hours.
    Storage().SetDate("pvn.skinRVDelayEpic", Common::Calendar::Now() - std::chrono::seconds(1));
    At("MainMenu/SkinsWindow").Get<Common::Window>().Open();
    RunFrames();
    EXPECT_FALSE(At("VideoButton/Waiting").IsActive());
}

TEST_F(SkinsTest, TheWalletThatCannotPayBuysNeitherASkinNorAnUpgradeAndTheButtonSaysSo) {
    draws = true;
    Boot();
    // Both versions of the menu are hidden until it is toggled; which one then shows depends on
    // the wallet.
    EXPECT_EQ(Alpha("UpgradeMenu/Normal"), 0);
    EXPECT_EQ(Alpha("UpgradeMenu/NoMoney"), 0);
    RaiseSignal(GetContexts(), GetRuntime().Assets().Load<Signal>("signals/toggle_upgrade"));
    RunFrames();
    EXPECT_EQ(Alpha("UpgradeMenu/Normal"), 0);
    EXPECT_EQ(Alpha("UpgradeMenu/NoMoney"), 1);
    Label& price = At("NoMoneyButton/Label").Get<Label>();
    EXPECT_EQ(price.Text(), "70 <icon=coin>");

    // One coin short of the price of 70.
    Command("AddCoins 69");
    RunSteps();
    Tap(PixelOf("NoMoneyButton"));
    EXPECT_EQ(Coins(), 69);
    EXPECT_EQ(Service<IncrementalService>().GetForceLevel(), 0);
    // The price loses its green for a moment after the refused tap and has it back within 0.4
    // seconds.
    EXPECT_EQ(price.GetColor().g, 0) << "red";
    RunSeconds(0.4);
    EXPECT_EQ(price.GetColor().g, 1);

    // Calls the purchase itself, past the button that cannot be pressed, so the wallet must be
    // what refuses it.
    Get<BuySkinButton>("Random").Buy();
    EXPECT_EQ(Coins(), 69);
    EXPECT_EQ(Skins().LockedSkinCount(Rarity::Common), 3);
    EXPECT_FALSE(Get<Button>("Random").Interactable());
}

TEST_F(SkinsTest, TheSkinsButtonOpensTheirWindowAndPutsTheUpgradeAway) {
    draws = true;
    Boot();
    Tap(PixelOf("Toggle"));
    EXPECT_EQ(Alpha("UpgradeMenu/NoMoney"), 1);
    Tap(PixelOf("Skins"));
    EXPECT_TRUE(At("MainMenu/SkinsWindow").Get<Common::Window>().IsActive());
    EXPECT_EQ(Alpha("UpgradeMenu/NoMoney"), 0) << "so that it is not left open when the window closes";
}

TEST_F(SkinsTest, AnUpgradeIsPaidForSavedAndShownOnTheHands) {
    draws = true;
    Boot();
    Command("AddCoins 100");
    RunSteps();
    // Coming back to the menu with 100 coins opens the upgrade by itself, without the toggle used
    // elsewhere.
    Continue();
    RunSeconds(1.5);
    ASSERT_EQ(Alpha("UpgradeMenu/Normal"), 1) << "the menu offers what the wallet can pay";
    Shoot("skins_upgrade");
    Tap(PixelOf("UpgradeButton"));
    RunFrames(2);
    EXPECT_EQ(Service<IncrementalService>().GetForceLevel(), 1);
    // 100 coins less the price of 70. The next upgrade costs 74.
    EXPECT_EQ(Coins(), 30);
    EXPECT_EQ(Alpha("UpgradeMenu/Normal"), 0);
    EXPECT_TRUE(At("UpgradeMenu/Normal/Burst").Get<ParticleSystem>().IsPlaying());
    // The service counts from 0 and the label from 1, so force level 1 reads "LEVEL 2".
    EXPECT_EQ(Text("UpgradeMenu/Toggle/Level"), "LEVEL 2");
    EXPECT_EQ(Text("UpgradeButton/Price"), "74 <icon=coin>");
    RunSeconds(0.3);
    EXPECT_EQ(Object("SkinHolder").FindInChildren<Animator>()->StateName(), "Upgrade");
}

TEST_F(SkinsTest, AnUnlockSoundsUnlessItIsTheDefaultSkin) {
    Boot();
    AudioSource& source = *Meta().audioSource().oneShot;
    // Stops the source first, so that a playing source can only come from the unlock.
    const auto soundsAfter = [&](auto&& unlock) {
        source.Stop();
        unlock();
        RunSteps();
        return source.IsPlaying();
    };
    // The announcement is made by hand, because the default skin is owned from the start and never
    // announced at boot.
    EXPECT_FALSE(soundsAfter([&] { Meta().CreateEntity().AddSkinUnlocked(Skins().GetDefaultSkin()); }));
    EXPECT_TRUE(soundsAfter([&] { Skins().UnlockSkin(SkinNamed("frost"), false); }));
}

/// A queue and the wallet's keys, coins, the skin prices and the videos decide what a game over offers.
TEST_F(SkinsTest, TheOfferIsTheNextOfTheQueueThatThePlayerCanTake) {
    // Offers are switched on from the first zone. The queue has Shop at 0, Present at 1 and NoAds
    // at 2, the numbers that queueIdx refers to.
    Config<OffersConfig>().offersEnabled = true;
    Config<OffersConfig>().minZoneForOffers = 0;
    Config<OffersConfig>().offerQueue = {OfferType::Shop, OfferType::Present, OfferType::NoAds};
    // So many levels between skins that the skin panel never gets in the way of the offers.
    Config<SkinsConfig>().levelsBetweenProgressSkins = 1000;
    Boot();
    struct Case {
        const char* what;
        int collected;
        int coins;
        int keys;
        bool videos;
        GameResult result;
        OfferType offer;
        int queueIdx;
    };
    const int price = Skins().GetSkinCost(Rarity::Common);
    // Each row gives the coins found in the level, the wallet before it, whether videos can be
    // had, the result, and then the offer and queue place expected. The place is set even when
    // nothing is offered: a win with coins but no video gives None at place 1. Three keys put the
    // chest room in front of the queue's choice without moving the place.
    const Case cases[] = {
        {"a win with coins takes the second", 12, 0, 0, true, GameResult::Success, OfferType::Present, 1},
        {"which needs a video", 12, 0, 0, false, GameResult::Success, OfferType::None, 1},
        {"a win without takes the first", 0, 0, 0, true, GameResult::Success, OfferType::None, 0},
        {"which needs the price of a skin", 0, price, 0, true, GameResult::Success, OfferType::Shop, 0},
        {"three keys open the chest room", 12, 0, 3, true, GameResult::Success, OfferType::ChestRoom, 1},
        {"but four do not", 12, 0, 4, true, GameResult::Success, OfferType::Present, 1},
        {"a loss offers nothing", 12, price, 3, true, GameResult::Failure, OfferType::None, 0},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.what);
        // An offer left from the case before would hide that a new one was never made.
        if (Meta().hasOffer()) Meta().RemoveOffer();
        Service<IAdService>().SetDisableAds(!test.videos);
        // Sets the wallet by the difference, since the wins before have added to it. It has to
        // come before play starts, so that the coins found in the level count apart.
        Command(fmt::format("AddCoins {}", test.coins - Coins()));
        Command(fmt::format("AddKeys {}", test.keys - Service<ResourceService>().GetAmount(ResourceType::Key)));
        StartPlay();
        if (test.collected > 0) Collect(ResourceType::Coin, test.collected);
        End(test.result);
        EXPECT_EQ(Meta().offer().value, test.offer);
        EXPECT_EQ(Meta().offer().queueIdx, test.queueIdx);
        Continue();
    }

    // The queue does not walk on: win after win with coins offers its second.
    Service<IAdService>().SetDisableAds(false);
    // The last case left three keys, which would bring the chest room instead of the queue.
    Command("AddKeys -4");
    for (int level = 0; level < 2; ++level) {
        StartPlay();
        Collect(ResourceType::Coin, 1);
        End(GameResult::Success);
        EXPECT_EQ(Meta().offer().value, OfferType::Present);
        EXPECT_EQ(Meta().offer().queueIdx, 1);
        Continue();
    }
}

TEST_F(SkinsTest, TheWinScreenMultipliesTheCoinsOfTheLevelAndTheLoseScreenSkipsIt) {
    draws = true;
    Config<OffersConfig>().offerQueue = {OfferType::CollectX3};
    Config<SkinsConfig>().levelsBetweenProgressSkins = 1000;
    Boot();
    StartPlay();
    Collect(ResourceType::Coin, 25);
    End(GameResult::Success);
    RunSeconds(1.5);
    // The fixed reward of a win counts with the coins found, so tripling covers both: with a
    // reward of 10 it would be 3 times 35, or 105.
    const int reward = Config<IncrementalConfig>().endLevelFixedReward;
    ASSERT_EQ(Meta().offer().value, OfferType::CollectX3);
    EXPECT_TRUE(Object("CollectX3").IsActive());
    EXPECT_EQ(Text("CollectX3/Label"), "COLLECT ×3");
    Shoot("skins_collect");
    Watch(Get<MultiplyResourceButton>("CollectX3"));
    EXPECT_EQ(Meta().roundResources().values.at(ResourceType::Coin), 3 * (25 + reward));
    EXPECT_EQ(Coins(), 3 * (25 + reward));
    // The button goes after one use, so a level cannot be multiplied twice.
    EXPECT_FALSE(At("Offers/CollectX3").IsActiveSelf());

    Continue();
    // Taken after the win and before the loss, so the skipped level alone has to account for the
    // one more at the end.
    const int completed = Service<LevelService>().GetTotalCompletedLevels();
    StartPlay();
    Collect(ResourceType::Coin, 4);
    End(GameResult::Failure);
    RunSeconds(1.5);
    // The video turns the failure into a success.
    Watch(Get<SkipLevelButton>("SkipLevelButton"));
    EXPECT_EQ(Result(), GameResult::Success);
    EXPECT_EQ(Coins(), 3 * (25 + reward) + 4) << "the purse is banked, without the reward of a win";
    Continue();
    EXPECT_EQ(Service<LevelService>().GetTotalCompletedLevels(), completed + 1);
}

TEST_F(SkinsTest, TheBarFillsTowardTheNextSkinWhichAVideoWinsOrTheCountdownPassesOver) {
    draws = true;
    Config<SkinsConfig>().levelsBetweenProgressSkins = 3;
    Boot();
    const SkinRVButton& claim = Get<SkinRVButton>("ClaimButton");
    int closed = 0;
    // Raised when the skin panel is done, also after a level where it had nothing to show, so that
    // whatever waits for it can go on.
    SkinWindowClosedEvent().Add([&] { ++closed; });
    const auto win = [&] {
        StartPlay();
        End(GameResult::Success);
        RunSeconds(1.5);
    };

    // One win of three is 33% and two are 66%: the percentage is cut off, not rounded.
    for (const char* percent : {"33%", "66%"}) {
        win();
        EXPECT_EQ(Alpha("WinScreen/Content/Middle/SkinProgress"), 1);
        EXPECT_EQ(Text("SkinProgress/Panel/Percent"), percent);
        EXPECT_FALSE(At("SkinProgress/Panel/Buy").IsActive());
        // The panel leaves on its own three seconds after the win, counting the 1.5 within win().
        RunSeconds(1.5);
        EXPECT_EQ(Alpha("WinScreen/Content/Middle/SkinProgress"), 0);
        Continue();
    }
    EXPECT_EQ(closed, 2);

    // The third fills the bar and offers crimson, which the countdown passes over.
    win();
    EXPECT_EQ(Text("SkinProgress/Panel/Percent"), "100%");
    EXPECT_TRUE(At("SkinProgress/Panel/Buy").IsActive());
    EXPECT_FALSE(At("SkinProgress/Panel/Percent").IsActive());
    Shoot("skins_offered");
    RunSeconds(5);
    EXPECT_EQ(Alpha("WinScreen/Content/Middle/SkinProgress"), 0);
    // Crimson was passed over and not won, so the next full bar offers jungle.
    EXPECT_EQ(Cursor(), 1);
    EXPECT_EQ(closed, 3);
    Continue();

    // A lost level shows nothing, and says so at once.
    StartPlay();
    End(GameResult::Failure);
    // Checked right after End(), with no time run in between.
    EXPECT_EQ(closed, 4);
    Continue();

    // Two wins fill two thirds of the bar again; the third, below, fills it.
    for (int level = 0; level < 2; ++level) {
        win();
        RunSeconds(1);
        Continue();
    }
    EXPECT_EQ(closed, 6);
    win();
    RunSeconds(1);
    Watch(Get<SkinRVButton>("ClaimButton"));
    EXPECT_EQ(Worn(), "jungle");
    EXPECT_EQ(Alpha("WinScreen/Content/Middle/SkinProgress"), 0);
    // Only more than before, as the exact number of closings is not part of the rule.
    EXPECT_GT(closed, 6);

    // The countdown of the claimed offer does not run on into the next.
    Config<SkinsConfig>().levelsBetweenProgressSkins = 1;
    Continue();
    win();
    // With the 1.5 seconds in win(), 4.5 have passed and the countdown shows its last second. One
    // still running from the claimed offer would have closed the panel earlier.
    RunSeconds(3);
    EXPECT_TRUE(At("SkinProgress/Panel/Buy").IsActive());
    EXPECT_EQ(claim.waitText->Text(), "1");
    RunSeconds(2.2);
    EXPECT_FALSE(At("SkinProgress/Panel/Buy").IsActive());
}

TEST_F(SkinsTest, ThePerfectBannerShowsAgainOnceTheSkinPanelMakesWayButNotAfterPlayBegins) {
    Config<SkinsConfig>().levelsBetweenProgressSkins = 3;
    Boot();
    StartPlay();
    // Has to be set before the level ends, for the win screen to show the banner.
    Meta().isPerfectLevel(true);
    End(GameResult::Success);
    CanvasGroup& banner = At("WinScreen/Content/Top/Perfect").Get<CanvasGroup>();
    ASSERT_EQ(banner.Alpha(), 1);
    // Hidden by hand, so that the banner can be seen to come back when the skin panel closes.
    banner.SetAlpha(0);
    RunSeconds(4);
    EXPECT_EQ(banner.Alpha(), 1);

    Continue();
    StartPlay();
    EXPECT_EQ(banner.Alpha(), 0);
    // Raised by hand as a late closing, which must not bring the banner up during play.
    SkinWindowClosedEvent().Raise();
    EXPECT_EQ(banner.Alpha(), 0);
}

TEST_F(SkinsTest, ThePickerGoesRoundTheWonProgressSkinsAndTheChestNeedsThreeKeys) {
    draws = true;
    Boot();
    At("MainMenu/SkinsWindow").Get<Common::Window>().Open();
    RunFrames();
    EXPECT_FALSE(At("SkinsWindow/Panel/Picker").IsActiveSelf()) << "there is nothing to pick from";
    // True puts tiger on as well, so the round below starts from it.
    Skins().UnlockSkin(SkinNamed("tiger"), true);
    RunFrames();
    ASSERT_TRUE(At("SkinsWindow/Panel/Picker").IsActive());
    // Two progress skins owned out of seven, the default among them.
    EXPECT_EQ(Text("Picker/Count"), "2/7");
    // With two owned, the button goes from tiger to classic and back, round the end of the list.
    for (const char* next : {"classic", "tiger", "classic"}) {
        Tap(PixelOf("NextButton"));
        RunFrames();
        EXPECT_EQ(Worn(), next);
        EXPECT_EQ(Hands(), next);
        EXPECT_EQ(At("SkinsWindow/Panel/Stage/Pivot").GetTransform().Children().back()->Object().Name(), "Preview");
    }
    // Racer is a common skin, not a progress skin, so the picker has no place to go on from.
    Skins().ChangeSkin(SkinNamed("racer"));
    RunFrames();
    Tap(PixelOf("NextButton"));
    EXPECT_EQ(Worn(), "classic") << "from a skin that is not in the list, the first";
    Skins().UnlockSkin(SkinNamed("arctic"), false);
    RunFrames();
    EXPECT_EQ(Text("Picker/Count"), "2/7") << "the picker hears only of what is worn";

    EXPECT_TRUE(At("Chest/NoKeys").IsActive());
    EXPECT_FALSE(At("Chest/OpenButton").IsActive());
    Command("AddKeys 3");
    RunSteps();
    // The window is opened again so that the chest takes notice of the new keys.
    At("MainMenu/SkinsWindow").Get<Common::Window>().Open();
    EXPECT_TRUE(At("Chest/OpenButton").IsActive());
    EXPECT_FALSE(At("Chest/NoKeys").IsActive());
    RunSeconds(0.5);
    Shoot("skins_chest");
    Tap(PixelOf("OpenButton"));
    // Opening the chest spends all three keys and puts the won skin on at once.
    EXPECT_EQ(Service<ResourceService>().GetAmount(ResourceType::Key), 0);
    EXPECT_EQ(Skins().LockedSkinCount(Rarity::Chest), 1);
    EXPECT_EQ(Skins().GetCurrent()->rarity, Rarity::Chest);

    // Its gems and those of the levels buy tokens toward an epic skin.
    EXPECT_EQ(Service<ResourceService>().GetAmount(ResourceType::Gem), 10);
    // A token costs 20 gems: the 10 from the chest are too few, and 10 more are exactly enough.
    EXPECT_FALSE(Get<Button>("GemButton").Interactable());
    Command("AddGems 10");
    RunSteps();
    Tap(PixelOf("GemButton"));
    EXPECT_EQ(Service<ResourceService>().GetAmount(ResourceType::Gem), 0);
    EXPECT_EQ(Skins().GetUnlockTokens(*SkinNamed("inferno")), 1);
    EXPECT_EQ(Text("Epic/Tokens/Count"), "1/3");

    GetPlatform().TapKey(Key::Escape);
    RunFrames(2);
    EXPECT_FALSE(At("MainMenu/SkinsWindow").Get<Common::Window>().IsActive()) << "the back key closes it";
    // The key closes only the window on top; the main menu beneath stays.
    EXPECT_TRUE(At("MainMenu").Get<Common::Window>().IsActive());
}

TEST_F(SkinsTest, TheWinScreenShowsTheGemsOfALevelThatFoundAny) {
    draws = true;
    Boot();
    // Finding gems first and none after also shows that the count of one level does not linger on
    // the next win screen.
    for (const int gems : {2, 0}) {
        StartPlay();
        if (gems > 0) Collect(ResourceType::Gem, gems);
        End(GameResult::Success);
        RunSeconds(1.5);
        EXPECT_EQ(Alpha("Earnings/Gems"), gems > 0 ? 1 : 0);
        if (gems > 0) {
            EXPECT_EQ(Text("Earnings/Gems/Count"), "2 <icon=gem>");
            Shoot("skins_gems");
        }
        Continue();
    }
}

}  // namespace
}  // namespace Pevrane
