/*
 * Passes ad requests on to the publisher's library and holds back most of them while ads are
 * disabled. One flag decides this, and the availability queries take it into account, so callers
 * that ask first are not left with a request that does nothing. InitializeAds sets the pacing of
 * interstitials before it asks for the banner.
 */
#include "publisher/ads/ad_service.h"

#include "publisher/ads/ads_config.h"
#include "publisher/ulvoro_dunmo.h"

namespace Pevrane {

// Enabling ads again does not bring the banner back; that takes another ShowBanner.
void UlvoroAdService::SetDisableAds(bool disable) {
    _adsDiabled = disable;
    if (disable) HideBanner();
}

bool UlvoroAdService::IsRewardedAvailable() const {
    return !_adsDiabled && UlvoroDunmo::IsRewardedVideoAvailable();
}

// Besides a loaded ad, this asks for the pacing set in InitializeAds to be met.
bool UlvoroAdService::IsInterstitialAvailable() const {
    return !_adsDiabled && UlvoroDunmo::IsInterstitialAvailable() && UlvoroDunmo::AreInterstitialDisplayConditionsMet();
}

void UlvoroAdService::OnRewardedVideoButonShown(std::string_view rewardType) {
    UlvoroDunmo::OnRewardedVideoButtonShown(rewardType);
}

void UlvoroAdService::ShowRewarded(std::string_view, Callback<bool> completed, std::string_view rewardType) {
    if (!_adsDiabled) UlvoroDunmo::ShowRewardedVideo(std::move(completed), rewardType);
}

void UlvoroAdService::ShowInterstitial(Callback<bool> completed) {
    if (_adsDiabled) {
        // A door holds the game until it has its answer.
        completed(false);
    } else {
        // The false keeps the display conditions in force; ForceShowInterstitial passes true.
        UlvoroDunmo::ShowInterstitial(std::move(completed), false);
    }
}

void UlvoroAdService::ForceShowInterstitial() {
    UlvoroDunmo::ShowInterstitial(nullptr, true);
}

void UlvoroAdService::ShowBanner() {
    if (!_adsDiabled) UlvoroDunmo::ShowBanner();
}

// Does not look at the flag, because SetDisableAds calls it with the flag already set and the
// banner must still go.
void UlvoroAdService::HideBanner() {
    UlvoroDunmo::HideBanner();
}

void UlvoroAdService::InitializeAds(const AdsConfig& config) {
    const InterstitialConfig& interstitial = config.interstitial;
    UlvoroDunmo::SetInterstitialAdsDisplayConditions({
        .secondsBeforeFirst = interstitial.delayInSecondsBeforeFirstInterstitialAd,
        .secondsBetween = interstitial.delayInSecondsBetweenInterstitialAds,
        .maxGamesBetween = interstitial.maxGamesBetweenInterstitialAds,
        .secondsAfterRewardedVideo = interstitial.delayInSecondsBetweenRewardedVideoAndInterstitial,
    });
    // Goes through the flag, so ads disabled before this call stay without a banner.
    ShowBanner();
}

}  // namespace Pevrane
