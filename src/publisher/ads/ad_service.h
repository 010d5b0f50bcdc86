#pragma once

#include <string_view>

#include "engine/base/event.h"
#include "generated/engine_names.h"

namespace Pevrane {

class AdsConfig;

class IAdService {
public:
    virtual ~IAdService() = default;

    virtual bool DisableAds() const = 0;
    virtual void SetDisableAds(bool disable) = 0;

    virtual bool IsRewardedAvailable() const = 0;
    virtual bool IsInterstitialAvailable() const = 0;
    /// Counts that the player has been offered a video.
    virtual void OnRewardedVideoButonShown(std::string_view rewardType) = 0;
    /// `completed` hears whether the reward was earned. While ads are disabled it is not called.
    virtual void ShowRewarded(std::string_view placement, Callback<bool> completed, std::string_view rewardType) = 0;
    /// `completed` always hears, once, whether one was shown.
    virtual void ShowInterstitial(Callback<bool> completed) = 0;
    /// Heeds neither the pacing nor `DisableAds`.
    virtual void ForceShowInterstitial() = 0;
    virtual void ShowBanner() = 0;
    virtual void HideBanner() = 0;
    virtual void InitializeAds(const AdsConfig& config) = 0;
};

class UlvoroAdService final : public IAdService {
public:
    bool DisableAds() const override { return _adsDiabled; }
    void SetDisableAds(bool disable) override;
    bool IsRewardedAvailable() const override;
    bool IsInterstitialAvailable() const override;
    void OnRewardedVideoButonShown(std::string_view rewardType) override;
    void ShowRewarded(std::string_view placement, Callback<bool> completed, std::string_view rewardType) override;
    void ShowInterstitial(Callback<bool> completed) override;
    void ForceShowInterstitial() override;
    void ShowBanner() override;
    void HideBanner() override;
    void InitializeAds(const AdsConfig& config) override;

private:
    bool _adsDiabled = false;
};

/// For a build without a publisher: it shows nothing and grants every reward at once.
class DummyAdService final : public IAdService {
public:
    bool DisableAds() const override { return _disableAds; }
    void SetDisableAds(bool disable) override { _disableAds = disable; }
    bool IsRewardedAvailable() const override { return true; }
    bool IsInterstitialAvailable() const override { return false; }
    void OnRewardedVideoButonShown(std::string_view) override {}
    void ShowRewarded(std::string_view, Callback<bool> completed, std::string_view) override { completed(true); }
    void ShowInterstitial(Callback<bool> completed) override { completed(true); }
    void ForceShowInterstitial() override {}
    void ShowBanner() override {}
    void HideBanner() override {}
    void InitializeAds(const AdsConfig&) override {}

private:
    bool _disableAds = false;
};

}  // namespace Pevrane
