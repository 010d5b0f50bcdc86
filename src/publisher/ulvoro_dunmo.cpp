/*
 * Passes the game's static publisher calls on to the LocalPublisher of the current Runtime and
 * keeps no state of its own. Cohort reads come from the publisher's settings, while game events
 * are turned into one text each and handed to Track. Finished games also go to the pacer, which
 * takes its rules from here as well. The publisher is looked up anew in each call, so a current
 * Runtime must exist before any of them.
 */
#include "publisher/ulvoro_dunmo.h"

#include "engine/scene/runtime.h"
#include "publisher/local/local_publisher.h"

namespace Pevrane {
namespace {

LocalPublisher& Publisher() {
    return Runtime::Current().Get<LocalPublisher>();
}

}  // namespace

bool UlvoroDunmo::IsInitFinished() {
    // Making the publisher reads its settings, so that bad ones fail the boot.
    Publisher();
    // Nothing is waited for: a call that returns at all answers true.
    return true;
}

std::string UlvoroDunmo::GetPlayerCohortName() {
    const std::vector<std::string>& cohorts = Publisher().Settings().cohorts;
    // The front entry is the main cohort: {"b", "a"} gives "b", and an empty list gives "Default".
    return cohorts.empty() ? "Default" : cohorts.front();
}

std::vector<std::string> UlvoroDunmo::GetPlayerCohortNames() {
    // An empty list stays empty here, without the "Default" that GetPlayerCohortName puts in.
    return Publisher().Settings().cohorts;
}

void UlvoroDunmo::SetPlayerCohortName(std::string_view cohort) {
    Publisher().SetMainCohort(std::string(cohort));
}

void UlvoroDunmo::OnGameStarted(std::string_view levelNumber) {
    Publisher().Track(fmt::format("GameStarted:{}", levelNumber));
}

void UlvoroDunmo::OnGameFinished(float score) {
    // Both overloads report to the pacer, since finished games can shorten the wait between
    // interstitials. Another way of ending a game would need this call too.
    Publisher().Pacer().OnGameFinished();
    Publisher().Track(fmt::format("GameFinished score={:g}", score));
}

void UlvoroDunmo::OnGameFinished(bool won, float score, std::string_view levelNumber) {
    Publisher().Pacer().OnGameFinished();
    // A win on level "7" with 12.5 points gives "GameFinished:7 won=true score=12.5". The g format
    // keeps six significant digits, so a score of 1234567 reads 1.23457e+06.
    Publisher().Track(fmt::format("GameFinished:{} won={} score={:g}", levelNumber, won, score));
}

void UlvoroDunmo::TrackCustomEvent(std::string_view eventName) {
    Publisher().Track(std::string(eventName));
}

void UlvoroDunmo::ShowBanner() {
    Publisher().SetBannerWanted(true);
}

void UlvoroDunmo::HideBanner() {
    Publisher().SetBannerWanted(false);
}

void UlvoroDunmo::SetInterstitialAdsDisplayConditions(const InterstitialPacing& pacing) {
    Publisher().Pacer().SetRules(pacing);
}

bool UlvoroDunmo::AreInterstitialDisplayConditionsMet() {
    return Publisher().IsInterstitialDue();
}

bool UlvoroDunmo::IsInterstitialAvailable() {
    return Publisher().IsInterstitialAvailable();
}

void UlvoroDunmo::ShowInterstitial(Callback<bool> completed, bool ignoreConditions) {
    Publisher().ShowInterstitial(std::move(completed), ignoreConditions);
}

bool UlvoroDunmo::IsRewardedVideoAvailable() {
    return Publisher().IsRewardedVideoAvailable();
}

void UlvoroDunmo::ShowRewardedVideo(Callback<bool> completed, std::string_view rewardType) {
    Publisher().ShowRewardedVideo(std::move(completed), rewardType);
}

void UlvoroDunmo::OnRewardedVideoButtonShown(std::string_view rewardType) {
    Publisher().Track(fmt::format("RewardedVideoButtonShown:{}", rewardType));
}

void UlvoroDunmo::ShowCrossPromo() {
    Publisher().SetCrossPromoWanted(true);
}

void UlvoroDunmo::HideCrossPromo() {
    Publisher().SetCrossPromoWanted(false);
}

void UlvoroDunmo::ShowGDPRSettings() {
    Publisher().ShowPrivacyScreen();
}

void UlvoroDunmo::ShowDebugScreen() {
    Publisher().ShowDebugScreen();
}

}  // namespace Pevrane
