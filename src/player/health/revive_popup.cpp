/*
 * Offers the player a revive and turns the answer into meta state. A revive request shows the
 * popup and starts a countdown; the rewarded video leads to Accept, the decline button or the end
 * of the countdown to Decline. Accept raises the revived count and Decline sets the declined flag,
 * and the systems that react to these do the actual work on the player. Both go through Close,
 * which withdraws the request, ends the countdown and hides the popup.
 */
#include "player/health/revive_popup.h"

#include "common/utilities/canvas_extensions.h"
#include "engine/canvas/button.h"
#include "engine/canvas/canvas_tweens.h"
#include "engine/canvas/image.h"
#include "engine/canvas/label.h"
#include "engine/tween/tweens.h"
#include "publisher/ads/ad_service.h"
#include "publisher/ads/ads_config.h"

namespace Pevrane {
namespace {

constexpr std::string_view rewardType = "Revive";

}  // namespace

void RevivePopupBehaviour::Describe(Description<RevivePopupBehaviour>& type) {
    type.Field("timerBar", &RevivePopupBehaviour::timerBar).Required();
    type.Field("timerText", &RevivePopupBehaviour::timerText).Required();
    type.Field("skipButton", &RevivePopupBehaviour::skipButton).Required();
    type.Field("hideWhenActive", &RevivePopupBehaviour::hideWhenActive);
    type.Field("opened", &RevivePopupBehaviour::opened);
    type.Inject(&RevivePopupBehaviour::Init);
}

void RevivePopupBehaviour::Init(Contexts& contexts, const AdsConfig& config, IAdService& adService) {
    _contexts = &contexts;
    _config = &config;
    _adService = &adService;
    _listener.Renew(contexts.meta).AddAnyReviveRequestListener(this);
    _listener->AddAnyGameStateListener(this);
    Show(false);
}

void RevivePopupBehaviour::OnAnyReviveRequest(MetaEntity&) {
    Show(true);
    StartCountdown(_config->revive.waitTime);
    _adService->OnRewardedVideoButonShown(rewardType);
    opened.Raise();
}

void RevivePopupBehaviour::OnAnyGameState(MetaEntity&, GameState current, GameState) {
    // Leaving gameplay withdraws the offer without an answer: neither the revived count nor the
    // declined flag changes, so nobody is revived or killed by it.
    if (current != GameState::Gameplay && _contexts->meta.isReviveRequest()) Close();
}

void RevivePopupBehaviour::Accept() {
    // A reward can arrive after the offer has ended, and must not revive then.
    if (!_contexts->meta.isReviveRequest()) return;
    Close();
    // The count goes up rather than being set to 1, so a second revive in the same play is a new
    // value, 2.
    _contexts->meta.ReplaceRevived(_contexts->meta.revived().count + 1);
}

void RevivePopupBehaviour::Decline() {
    Close();
    _contexts->meta.isReviveDeclined(true);
}

void RevivePopupBehaviour::StartCountdown(float seconds) {
    const auto showNumber = [this](int left) { timerText->SetText(std::to_string(left)); };
    // The fraction is cut off for the number alone: with 5.5 seconds the label starts at 5, while
    // bar and number both take the full 5.5 to reach zero.
    const int wholeSeconds = static_cast<int>(seconds);
    timerBar->SetFillAmount(1);
    showNumber(wholeSeconds);

    // A countdown left from an earlier offer would otherwise decline this one when it completed.
    _countdown.Kill();
    _countdown = TweenSequence(*this)
                     .Insert(0, TweenFill(*timerBar, 0, seconds).WithEase(Ease::Linear))
                     .Insert(0, TweenValue(*timerText, wholeSeconds, 0, seconds, showNumber).WithEase(Ease::Linear))
                     .OnComplete({this, &RevivePopupBehaviour::Decline});
}

void RevivePopupBehaviour::Show(bool shown) {
    Common::CanvasGroupExtensions::SetActive(Object().Get<CanvasGroup>(), shown);
    skipButton->SetActive(shown);
    for (const auto& group : hideWhenActive) group->SetAlpha(shown ? 0 : 1);
}

void RevivePopupBehaviour::Close() {
    _contexts->meta.isReviveRequest(false);
    _countdown.Kill();
    Show(false);
}

void ReviveRVButton::Describe(Description<ReviveRVButton>& type) {
    type.Base<WatchRVButton>();
    type.Field("toClose", &ReviveRVButton::toClose).Required();
}

std::string_view ReviveRVButton::GetRewardedAdType() const {
    return rewardType;
}

void ReviveDeclineButton::OnCreate() {
    auto* popup = Object().FindInParents<RevivePopupBehaviour>();
    if (!popup) throw ContentError(Object().Origin(), "{} is not inside a revive popup", Object().Path());
    Object().Get<Button>().onClick.Add(popup, &RevivePopupBehaviour::Decline);
}

}  // namespace Pevrane
