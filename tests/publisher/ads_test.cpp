/*
 * Runs banners, interstitials, rewarded videos and the cross promotion against the local
 * publisher, whose ads are cards in the scene that the tests can look up by name. Most of the
 * tests boot with ads on, move to a zone, change the game state or open a door, and then ask Watch
 * whether a card came up. Watch also plays the card to its end, so each call uses up the ad it
 * reports. The time scale is checked along the way, since an ad must stop the game and let it go
 * again.
 */
#include "core/time/pause_service.h"
#include "engine/canvas/button.h"
#include "engine/canvas/canvas.h"
#include "publisher/ads/ad_service.h"
#include "publisher/ads/ads_config.h"
#include "publisher/ads/watch_rv_button.h"
#include "publisher/local/local_publisher.h"
#include "support/game_test.h"

namespace Pevrane {
namespace {

// Counts its rewards, so that a test can tell one from none or two. The type it returns is the
// part after the colon in the publisher's event "RewardedVideo:Bonus".
class BonusButton final : public WatchRVButton {
public:
    int rewards = 0;

private:
    void DoAction() override { ++rewards; }
    std::string_view GetRewardedAdType() const override { return "Bonus"; }
};

class Ads : public GameTest {
protected:
    /// Ends in the second zone, with every kind of ad switched on and no pacing.
    void BootWithAds(InterstitialConfig interstitial = {}, std::string_view level = "objects: []") {
        Write("config/publisher", "UlvoroSettings: {banners: true, interstitials: true, crossPromotion: true}");
        Config<AdsConfig>().interstitial = interstitial;
        Boot(level);
        // Zones count from 0, and zone 0 is the tutorial, where no interstitial is shown.
        GoToZone(1);
    }
    void GoToZone(int zone) {
        Command(fmt::format("LoadStage {} 0", zone));
        RunSeconds(1.5);
    }
    void Enter(std::string_view state) {
        Command(fmt::format("SetGameState {} Success false", state));
        RunFrames(3);
    }
    /// Whether that card is up. It is then watched to its end.
    bool Watch(std::string_view card = "Interstitial") {
        // With no card up it returns at once without running a frame. Otherwise the game must
        // stand still while the card is up, and the card must end all the same.
        if (!Object(card).IsActive()) return false;
        EXPECT_EQ(TimeScale(), 0);
        EXPECT_TRUE(RunUntil([&] { return !Object(card).IsActive(); }));
        return true;
    }
    float TimeScale() { return GetRuntime().Time().Scale(); }
};

TEST_F(Ads, AreAllOffAsShipped) {
    // The door ad is switched on and the tutorial limit lifted, so that only the shipped switches
    // are left to hold the ads back.
    Config<AdsConfig>().interstitial = {.showOnDoor = true};
    Config<AdsConfig>().disableOnTutorial = false;
    Boot();
    EXPECT_FALSE(Object("Banner").IsActive());
    EXPECT_FALSE(Object("CrossPromotion").IsActive());
    Enter("Gameplay");
    Game().ReplaceDoorsOpened(1);
    Enter("GameOver");
    Enter("MainMenu");
    EXPECT_FALSE(Watch());
    EXPECT_FALSE(Meta().hasInterstitialTime());
    EXPECT_EQ(TimeScale(), 1);
}

TEST_F(Ads, AnInterstitialComesBeforeOrAfterTheResultButNeverInTheTutorialZone) {
    BootWithAds();
    for (const int zone : {1, 0}) {
        GoToZone(zone);
        for (const bool before : {true, false}) {
            SCOPED_TRACE(fmt::format("zone {}, before {}", zone, before));
            // In zone 1 the ad comes on entering GameOver when this is true and on entering
            // MainMenu when it is false. In zone 0 neither state brings one.
            Config<AdsConfig>().interstitial.showBeforeGameOverScreen = before;
            // A time left by the round before would break the checks below: the last round in zone
            // 1 leaves one, and the first in zone 0 expects none.
            if (Meta().hasInterstitialTime()) Meta().RemoveInterstitialTime();
            Enter("GameOver");
            EXPECT_EQ(Watch(), zone > 0 && before);
            Enter("MainMenu");
            EXPECT_EQ(Watch(), zone > 0 && !before);
            EXPECT_EQ(Meta().hasInterstitialTime(), zone > 0 && !before);
            EXPECT_EQ(TimeScale(), 1);
        }
    }
}

TEST_F(Ads, ADoorHoldsTheGameForOneInterstitialAndNeverFreezesIt) {
    BootWithAds({.showOnDoor = true});
    StartPlay();
    Game().ReplaceDoorsOpened(1);
    // Two doors in a row, with no frame between them, must bring a single ad, which is why the
    // second Watch finds nothing.
    Game().ReplaceDoorsOpened(2);
    RunFrames(2);
    // Escape pressed while the card is up must not leave the game paused once it is gone.
    GetPlatform().TapKey(Key::Escape);
    EXPECT_TRUE(Watch());
    RunFrames(2);
    EXPECT_FALSE(Watch());
    EXPECT_FALSE(Game().isPaused());
    EXPECT_EQ(TimeScale(), 1);

    // One that comes as a pause sets in does not end that pause.
    Service<PauseService>().SetPause(true);
    Game().ReplaceDoorsOpened(3);
    RunFrames(2);
    EXPECT_TRUE(Watch());
    RunSeconds(0.5);
    // The card is over but the pause still holds, so the scale stays 0 until SetPause(false).
    EXPECT_EQ(TimeScale(), 0);
    Service<PauseService>().SetPause(false);
    RunSeconds(0.5);

    Service<IAdService>().SetDisableAds(true);
    Game().ReplaceDoorsOpened(4);
    RunFrames(2);
    EXPECT_FALSE(Watch());
    EXPECT_EQ(TimeScale(), 1);
}

TEST_F(Ads, TheBannerStaysUntilAdsAreDisabledAndTheCrossPromotionKeepsToTheMenu) {
    BootWithAds();
    EXPECT_TRUE(Object("CrossPromotion").IsActive());
    Enter("Gameplay");
    EXPECT_TRUE(Object("Banner").IsActive());
    EXPECT_FALSE(Object("CrossPromotion").IsActive());

    Service<IAdService>().SetDisableAds(true);
    Enter("GameOver");
    EXPECT_FALSE(Object("Banner").IsActive());
    Service<IAdService>().SetDisableAds(false);
    // The state is entered again after each switch of the ads, and the banner is checked only
    // then.
    Enter("GameOver");
    EXPECT_TRUE(Object("Banner").IsActive());
}

TEST_F(Ads, TheConfiguredPacingSpacesInterstitials) {
    // Only delays that differ are used, so the waits of 5, 8 and 3 seconds measured below show
    // which rule was at work.
    BootWithAds({.delayInSecondsBeforeFirstInterstitialAd = 5,
                 .delayInSecondsBetweenInterstitialAds = 8,
                 .maxGamesBetweenInterstitialAds = 2,
                 .delayInSecondsBetweenRewardedVideoAndInterstitial = 3});
    IAdService& ads = Service<IAdService>();
    const auto now = [&] { return GetRuntime().Time().RealNow(); };
    const auto wait = [&] {
        const float start = now();
        RunUntil([&] { return ads.IsInterstitialAvailable(); }, 20);
        return now() - start;
    };
    wait();
    EXPECT_NEAR(now(), 5, 0.1);
    ads.ShowInterstitial(nullptr);
    EXPECT_TRUE(Watch());

    std::vector<bool> answers;
    ads.ShowInterstitial([&](bool shown) { answers.push_back(shown); });
    // Refused at once, in the same call: no frame runs between the request and this check.
    EXPECT_THAT(answers, testing::ElementsAre(false));
    // The card was watched to its end before this wait starts, so the 8 seconds count from its
    // closing.
    EXPECT_NEAR(wait(), 8, 0.1);

    ads.ShowRewarded("", nullptr, "Bonus");
    EXPECT_TRUE(Watch("RewardedVideo"));
    EXPECT_NEAR(wait(), 3, 0.1);

    // Showing this ad starts the 8 second delay anew. Finished games can cut it short: after one
    // the ad is still held back, after the second, the configured maximum, it is free without any
    // waiting.
    ads.ForceShowInterstitial();
    EXPECT_TRUE(Watch());
    UlvoroDunmo::OnGameFinished(0);
    EXPECT_FALSE(ads.IsInterstitialAvailable());
    UlvoroDunmo::OnGameFinished(0);
    EXPECT_TRUE(ads.IsInterstitialAvailable());
}

TEST_F(Ads, AVideoButtonRewardsOnceAfterTheCardAndIsLockedWhileNoVideoIsReady) {
    // The type must be known before Boot, because the level text names it as a component.
    types.Add<BonusButton>();
    Boot(R"(objects:
      - components: {Canvas: {order: 5}}
        children:
          - name: Bonus
            use: templates/ui/button
            components: {BonusButton: }
            children: [{use: templates/screens/parts/video_wait}])");
    auto& bonus = Get<BonusButton>("Bonus");
    EXPECT_FALSE(Get<Button>("Bonus").Interactable());
    RunSeconds(1);

    // Two presses, one by touch and one by call, must lead to one card and one reward, and the
    // reward may not come before the card has ended.
    Tap(PixelOf("Bonus"));
    bonus.Click();
    EXPECT_EQ(bonus.rewards, 0);
    EXPECT_TRUE(Watch("RewardedVideo"));
    EXPECT_EQ(bonus.rewards, 1);
    EXPECT_EQ(TimeScale(), 1);
    EXPECT_THAT(GetRuntime().Get<LocalPublisher>().Events(), testing::ElementsAre("RewardedVideo:Bonus"));

    Service<IAdService>().SetDisableAds(true);
    RunSeconds(1.2);
    EXPECT_FALSE(Get<Button>("Bonus").Interactable());
    // The click is sent straight to the locked button, which must bring neither a card nor a
    // reward.
    bonus.Click();
    EXPECT_FALSE(Watch("RewardedVideo"));
    EXPECT_EQ(bonus.rewards, 1);
}

TEST_F(Ads, TheCrossPromotionSparesTheTutorialZoneAndObeysItsButtons) {
    BootWithAds({}, R"(objects:
      - components: {Canvas: {order: 5}}
        children: [{name: Toggle, use: templates/ui/button, components: {ToggleCrossPromo: {startsEnabled: false}}}])");
    // Looks up what lies at the pixel of the hide button instead of reading its active flag.
    const auto isShown = [&] {
        return CanvasObjectAt(GetRuntime(), PixelOf("HideCrossPromotion")) == &Object("HideCrossPromotion");
    };
    EXPECT_TRUE(isShown());
    // The toggle starts as off although the promotion is showing, so the first tap on it, after
    // the hide button, must bring the promotion back. The last tap leaves it shown, so it is the
    // move to zone 0 that hides it below.
    const std::pair<const char*, bool> taps[] = {
        {"HideCrossPromotion", false}, {"Toggle", true}, {"Toggle", false}, {"Toggle", true}};
    for (const auto& [button, shown] : taps) {
        Tap(PixelOf(button));
        EXPECT_EQ(isShown(), shown) << button;
    }

    GoToZone(0);
    EXPECT_FALSE(isShown());
}

}  // namespace
}  // namespace Pevrane
