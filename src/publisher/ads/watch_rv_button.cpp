/*
 * A click asks the ad service for a rewarded video, and the derived class's DoAction runs only
 * when the callback reports completion; after a false, the player can simply click again.
 */
#include "publisher/ads/watch_rv_button.h"

#include "engine/canvas/button.h"
#include "publisher/ads/ad_service.h"

namespace Pevrane {

void WatchRVButton::Describe(Description<WatchRVButton>& type) {
    type.Field("adPlacement", &WatchRVButton::adPlacement);
    type.Inject(&WatchRVButton::_adService);
}

void WatchRVButton::OnCreate() {
    Object().Get<Button>().onClick.Add(this, &WatchRVButton::Click);
}

void WatchRVButton::Click() {
    _adService->ShowRewarded(adPlacement, {this, &WatchRVButton::Completed}, GetRewardedAdType());
}

void WatchRVButton::Completed(bool completed) {
    if (completed) DoAction();
}

}  // namespace Pevrane
