#pragma once

#include <deque>

#include "publisher/local/interstitial_pacer.h"
#include "publisher/ulvoro_settings.h"

namespace Pevrane {

class PublisherScreens;

/// The publisher services as they run on the device alone, one to a runtime. Events go to memory and to the log, and
/// cards stand in the place of ads. Until the PublisherScreens exist, no ad is available.
class LocalPublisher final : public Referable {
public:
    static constexpr std::size_t keptEvents = 1000;

    explicit LocalPublisher(Runtime& runtime);

    const UlvoroSettings& Settings() const { return *_settings; }
    /// Moves the cohort to the front of the settings' list, or puts it there.
    void SetMainCohort(std::string cohort);
    InterstitialPacer& Pacer() { return _pacer; }
    void SetScreens(PublisherScreens& screens);

    void Track(std::string event);
    /// The latest events, oldest first.
    const std::deque<std::string>& Events() const { return _events; }

    void SetBannerWanted(bool wanted);
    void SetCrossPromoWanted(bool wanted);
    void ShowPrivacyScreen();
    /// The settings, the cohorts and the latest events, in the log.
    void ShowDebugScreen();

    bool IsInterstitialAvailable() const { return _settings->interstitials && CanPlayCard(); }
    bool IsInterstitialDue() const { return _pacer.Allows(Now()); }
    void ShowInterstitial(Callback<bool> completed, bool ignoreConditions);
    bool IsRewardedVideoAvailable() const { return CanPlayCard(); }
    void ShowRewardedVideo(Callback<bool> completed, std::string_view rewardType);

private:
    double Now() const;
    bool CanPlayCard() const;
    void ShowWidgets();

    Runtime& _runtime;
    Ref<UlvoroSettings> _settings;
    Ref<PublisherScreens> _screens;
    InterstitialPacer _pacer;
    std::deque<std::string> _events;
    bool _bannerWanted = false;
    bool _crossPromoWanted = false;
};

}  // namespace Pevrane
