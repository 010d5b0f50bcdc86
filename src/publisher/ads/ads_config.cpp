/*
 * Binds the ad settings to named fields, with zero as the lower bound of each number, and answers
 * whether the tutorial rule holds ads back. The two smaller configs are fields of AdsConfig, so
 * one record carries them all.
 */
#include "publisher/ads/ads_config.h"

#include "generated/contexts.h"

namespace Pevrane {

void InterstitialConfig::Describe(Description<InterstitialConfig>& type) {
    using Self = InterstitialConfig;
    type.Field("delayInSecondsBeforeFirstInterstitialAd", &Self::delayInSecondsBeforeFirstInterstitialAd).AtLeast(0);
    type.Field("delayInSecondsBetweenInterstitialAds", &Self::delayInSecondsBetweenInterstitialAds).AtLeast(0);
    type.Field("maxGamesBetweenInterstitialAds", &Self::maxGamesBetweenInterstitialAds).AtLeast(0);
    type.Field("delayInSecondsBetweenRewardedVideoAndInterstitial",
               &Self::delayInSecondsBetweenRewardedVideoAndInterstitial)
        .AtLeast(0);
    type.Field("showBeforeGameOverScreen", &Self::showBeforeGameOverScreen);
    type.Field("showOnDoor", &Self::showOnDoor);
}

void RewardedReviveConfig::Describe(Description<RewardedReviveConfig>& type) {
    type.Field("waitTime", &RewardedReviveConfig::waitTime).AtLeast(0);
}

void AdsConfig::Describe(Description<AdsConfig>& type) {
    type.Field("interstitial", &AdsConfig::interstitial);
    type.Field("revive", &AdsConfig::revive);
    type.Field("disableOnTutorial", &AdsConfig::disableOnTutorial);
}

bool AdsConfig::IsInTutorialZone(Contexts& contexts) const {
    // The zone is read only after hasCurrentZone has confirmed it. With the flag on, zone 0 gives
    // true and zone 1 false; without a zone the answer is false too.
    return disableOnTutorial && contexts.meta.hasCurrentZone() && contexts.meta.currentZone().number == 0;
}

}  // namespace Pevrane
