/*
 * Ties parts of the interface to the state of ads and purchases: a waiting sign over a reward
 * button, a promotion window and an object for buyers. The first two act on the state they find at
 * injection and then on later events, while the last decides once, on creation.
 */
#include "publisher/ads/ad_views.h"

#include "common/gui/windows/window.h"
#include "common/utilities/canvas_extensions.h"
#include "engine/canvas/button.h"

namespace Pevrane {

void WaitForRewardedWidget::Describe(Description<WaitForRewardedWidget>& type) {
    type.Inject(&WaitForRewardedWidget::Init);
}

void WaitForRewardedWidget::Init(Contexts& contexts) {
    _listenerEntity.Renew(contexts.meta).AddAnyRVStatusListener(this);
    // Until a first status exists the video counts as not ready, so the sign shows and the button
    // is locked.
    SetActive(!contexts.meta.hasRVStatus() || !contexts.meta.rVStatus().isReady);
}

// `active` means waiting, so the button gets the opposite value. Without a button only the group
// changes.
void WaitForRewardedWidget::SetActive(bool active) {
    Common::CanvasGroupExtensions::SetActive(Object().Get<CanvasGroup>(), active);
    if (Button* button = Object().FindInParents<Button>()) button->SetInteractable(!active);
}

void DisableCrossPromoTutorial::Describe(Description<DisableCrossPromoTutorial>& type) {
    type.Inject(&DisableCrossPromoTutorial::Init);
}

void DisableCrossPromoTutorial::Init(Contexts& contexts, const AdsConfig& adsConfig) {
    _contexts = &contexts;
    _adsConfig = &adsConfig;
    auto& window = Object().Get<Common::Window>();
    // A window that is already open has raised its event before this handler was added, so it is
    // handled directly. The two pointers must be set by then, as OnOpened reads them.
    if (window.IsActive()) OnOpened(window);
    window.Opened().Add(this, &DisableCrossPromoTutorial::OnOpened);
}

// The zone is checked at each opening, so the window stays open from the first opening outside the
// zone.
void DisableCrossPromoTutorial::OnOpened(Common::Window& window) {
    if (_adsConfig->IsInTutorialZone(*_contexts)) window.Close();
}

void DisableIfChinaApp::Describe(Description<DisableIfChinaApp>& type) {
    type.Field("ulvoroSettings", &DisableIfChinaApp::ulvoroSettings).Required();
}

// Only ever switches off; an object that was made inactive stays so even where purchases are
// enabled.
void DisableIfChinaApp::OnCreate() {
    if (!ulvoroSettings->purchasesEnabled) Object().SetActive(false);
}

}  // namespace Pevrane
