#pragma once

#include "engine/assets/record.h"
#include "generated/engine_names.h"

class Contexts;

namespace Pevrane {

struct InterstitialConfig {
    static void Describe(Description<InterstitialConfig>& type);

    int delayInSecondsBeforeFirstInterstitialAd = 0;
    int delayInSecondsBetweenInterstitialAds = 0;
    int maxGamesBetweenInterstitialAds = 0;
    int delayInSecondsBetweenRewardedVideoAndInterstitial = 0;
    bool showBeforeGameOverScreen = false;  ///< otherwise it comes when that screen is left
    bool showOnDoor = false;
};

struct RewardedReviveConfig {
    static void Describe(Description<RewardedReviveConfig>& type);

    float waitTime = 0;  ///< seconds for which the offer stands
};

class AdsConfig final : public Record {
public:
    static void Describe(Description<AdsConfig>& type);

    /// Whether the player is in the first zone and is to be left alone there.
    bool IsInTutorialZone(Contexts& contexts) const;

    InterstitialConfig interstitial;
    RewardedReviveConfig revive;
    bool disableOnTutorial = false;
};

}  // namespace Pevrane
