/*
 * Plays the publisher's part on the device: it records events, shows widgets and runs cards in
 * place of ads. An ad request passes the availability check, then the pacer if it is an
 * interstitial, and its callback comes when the card ends, or at once with false on a refusal.
 */
#include "publisher/local/local_publisher.h"

#include <fmt/format.h>

#include "common/gui/windows/window.h"
#include "common/logging/pvn_logger.h"
#include "engine/scene/runtime.h"
#include "publisher/local/publisher_screens.h"

namespace Pevrane {

LocalPublisher::LocalPublisher(Runtime& runtime)
    : _runtime(runtime), _settings(runtime.Assets().TryLoad<UlvoroSettings>(UlvoroSettings::path)) {
    // Falls back to default settings when there is no asset, so the rest of the class can use
    // _settings without a null check.
    if (!_settings) _settings = runtime.Assets().Keep(Create<UlvoroSettings>());
}

void LocalPublisher::SetMainCohort(std::string cohort) {
    std::vector<std::string>& cohorts = _settings->cohorts;
    std::erase(cohorts, cohort);
    cohorts.insert(cohorts.begin(), std::move(cohort));
}

void LocalPublisher::SetScreens(PublisherScreens& screens) {
    _screens = &screens;
    ShowWidgets();
}

void LocalPublisher::Track(std::string event) {
    Common::PvnLogger::Log("Analytics", [&] { return event; });
    // At the limit the oldest event goes before the new one comes in, so the queue never grows
    // past keptEvents.
    if (_events.size() == keptEvents) _events.pop_front();
    _events.push_back(std::move(event));
}

void LocalPublisher::SetBannerWanted(bool wanted) {
    _bannerWanted = wanted;
    ShowWidgets();
}

void LocalPublisher::SetCrossPromoWanted(bool wanted) {
    _crossPromoWanted = wanted;
    ShowWidgets();
}

void LocalPublisher::ShowPrivacyScreen() {
    if (_screens) _screens->privacy->Open();
}

void LocalPublisher::ShowDebugScreen() {
    constexpr std::size_t shownEvents = 10;
    Logbook& log = _runtime.Log();
    log.Info(fmt::format("Cohorts: {}",
                         _settings->cohorts.empty() ? "none" : fmt::to_string(fmt::join(_settings->cohorts, ", "))));
    log.Info(fmt::format("Banners {}, interstitials {}, cross-promotion {}, purchases {}", _settings->banners,
                         _settings->interstitials, _settings->crossPromotion, _settings->purchasesEnabled));
    // The minimum keeps the unsigned subtraction from wrapping. With 3 events it starts at 0, with
    // 25 at 15.
    const std::size_t first = _events.size() - std::min(_events.size(), shownEvents);
    for (std::size_t event = first; event < _events.size(); ++event) log.Info("Event: " + _events[event]);
}

void LocalPublisher::ShowInterstitial(Callback<bool> completed, bool ignoreConditions) {
    // ignoreConditions skips the pacing only; a missing screen, a running card or disabled
    // interstitials still refuse.
    if (!IsInterstitialAvailable() || !(ignoreConditions || IsInterstitialDue())) return completed(false);
    Track("Interstitial");
    _screens->interstitial->Play({this, [this, completed] {
                                      // The pacer hears of the end before the caller does, so a
                                      // request made from within the callback is already measured
                                      // against this ad.
                                      _pacer.OnInterstitialEnded(Now());
                                      completed(true);
                                  }});
}

void LocalPublisher::ShowRewardedVideo(Callback<bool> completed, std::string_view rewardType) {
    if (!IsRewardedVideoAvailable()) return completed(false);
    Track(fmt::format("RewardedVideo:{}", rewardType));
    _screens->rewardedVideo->Play({this, [this, completed] {
                                       _pacer.OnRewardedVideoEnded(Now());
                                       completed(true);
                                   }});
}

double LocalPublisher::Now() const {
    return _runtime.Time().PreciseRealNow();
}

bool LocalPublisher::CanPlayCard() const {
    // One card at a time, of either kind, since both hold the same game time and back key.
    return _screens && !_screens->interstitial->IsPlaying() && !_screens->rewardedVideo->IsPlaying();
}

void LocalPublisher::ShowWidgets() {
    // A wish made before the screens exist stays in its flag, and SetScreens applies it by calling
    // this again.
    if (!_screens) return;
    _screens->banner->SetActive(_bannerWanted && _settings->banners);
    _screens->crossPromotion->SetActive(_crossPromoWanted && _settings->crossPromotion);
}

}  // namespace Pevrane
