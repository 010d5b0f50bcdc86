#pragma once

#include <string>
#include <vector>

#include "engine/base/event.h"
#include "generated/engine_names.h"

namespace Pevrane {

/// The rules by which interstitials are spaced. Seconds are real ones.
struct InterstitialPacing {
    int secondsBeforeFirst = 0;
    int secondsBetween = 0;
    int maxGamesBetween = 0;  ///< that many finished games cut the wait between two short; 0 never does
    int secondsAfterRewardedVideo = 0;
};

/// All that the game asks of its publisher. Behind it stands the LocalPublisher, which sends nothing anywhere.
class UlvoroDunmo {
public:
    UlvoroDunmo() = delete;

    /// The boot waits for this.
    static bool IsInitFinished();

    /// "Default" for a player who is in no cohort.
    static std::string GetPlayerCohortName();
    static std::vector<std::string> GetPlayerCohortNames();
    /// Puts the player in that cohort first, for the rest of the run. For testing a variant.
    static void SetPlayerCohortName(std::string_view cohort);

    static void OnGameStarted(std::string_view levelNumber);
    static void OnGameFinished(float score);
    static void OnGameFinished(bool won, float score, std::string_view levelNumber);
    static void TrackCustomEvent(std::string_view eventName);

    static void ShowBanner();
    static void HideBanner();

    static void SetInterstitialAdsDisplayConditions(const InterstitialPacing& pacing);
    static bool AreInterstitialDisplayConditionsMet();
    static bool IsInterstitialAvailable();
    /// `completed` hears exactly once whether one was shown.
    static void ShowInterstitial(Callback<bool> completed, bool ignoreConditions);

    static bool IsRewardedVideoAvailable();
    /// `completed` hears exactly once whether the reward was earned.
    static void ShowRewardedVideo(Callback<bool> completed, std::string_view rewardType);
    static void OnRewardedVideoButtonShown(std::string_view rewardType);

    static void ShowCrossPromo();
    static void HideCrossPromo();

    /// Opens the privacy screen over the game.
    static void ShowGDPRSettings();
    /// Writes to the log what the publisher knows of the player and what it was last told.
    static void ShowDebugScreen();
};

}  // namespace Pevrane
