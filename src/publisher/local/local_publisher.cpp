#include "publisher/local/local_publisher.h"

#include "common/gui/windows/window.h"
#include "common/logging/pvn_logger.h"
#include "engine/scene/runtime.h"
#include "publisher/local/publisher_screens.h"

namespace Pevrane {

LocalPublisher::LocalPublisher(Runtime& runtime)
    : _runtime(runtime), _settings(runtime.Assets().TryLoad<UlvoroSettings>(UlvoroSettings::path)) {
    if (!_settings) _settings = runtime.Assets().Keep(Create<UlvoroSettings>());
}

void LocalPublisher::SetScreens(PublisherScreens& screens) {
    _screens = &screens;
    ShowWidgets();
}

void LocalPublisher::Track(std::string event) {
    Common::PvnLogger::Log("Analytics", [&] { return event; });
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

void LocalPublisher::ShowInterstitial(Callback<bool> completed, bool ignoreConditions) {
    if (!IsInterstitialAvailable() || !(ignoreConditions || IsInterstitialDue())) return completed(false);
    Track("Interstitial");
    _screens->interstitial->Play({this, [this, completed] {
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
    return _screens && !_screens->interstitial->IsPlaying() && !_screens->rewardedVideo->IsPlaying();
}

void LocalPublisher::ShowWidgets() {
    if (!_screens) return;
    _screens->banner->SetActive(_bannerWanted && _settings->banners);
    _screens->crossPromotion->SetActive(_crossPromoWanted && _settings->crossPromotion);
}

}  // namespace Pevrane
