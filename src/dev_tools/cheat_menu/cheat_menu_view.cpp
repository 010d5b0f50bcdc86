/*
 * Opens the cheat menu after a long press. The button raises a request through an event kept in
 * the Runtime, and the view answers by opening its window and hiding the ad banner, which returns
 * when that window closes.
 */
#include "dev_tools/cheat_menu/cheat_menu_view.h"

#include "common/gui/windows/window.h"
#include "engine/console/debug_console.h"
#include "publisher/ads/ad_service.h"
#include "publisher/ulvoro_dunmo.h"

namespace Pevrane {
namespace {

struct CheatMenuEvents {
    Event<> requested;
};

}  // namespace

void CheatMenuButton::Describe(Description<CheatMenuButton>& type) {
    type.Field("timeToHold", &CheatMenuButton::timeToHold).AtLeast(0);
}

Event<>& CheatMenuButton::CheatMenuRequested() {
    return Runtime::Current().Get<CheatMenuEvents>().requested;
}

void CheatMenuButton::OnPointerDown(const PointerEvent&) {
    // A second press drops the wait of the first, so two holds never run together.
    StopRoutines();
    Start(WaitForHold());
}

void CheatMenuButton::OnPointerUp(const PointerEvent&) {
    StopRoutines();
}

Routine CheatMenuButton::WaitForHold() {
    // Real time keeps the hold working while the game's time scale is 0. Releasing earlier stops
    // the routine here, and nothing is raised.
    co_await RealSeconds(timeToHold);
    CheatMenuRequested().Raise();
    UlvoroDunmo::HideCrossPromo();
}

void CheatMenuView::Describe(Description<CheatMenuView>& type) {
    type.Inject(&CheatMenuView::_ulvoroAds);
}

void CheatMenuView::OnCreate() {
    _window = &Object().Get<Common::Window>();
    _window->Closed().Add(this, &CheatMenuView::OnClosing);
    CheatMenuButton::CheatMenuRequested().Add(this, &CheatMenuView::OnCheatMenuCommandInput);
    GetRuntime().Get<DebugConsole>().Add("ShowMarketingMenu", this, &CheatMenuView::ShowMarketingMenu);
    _window->Close();
}

void CheatMenuView::OnCheatMenuCommandInput() {
    _window->Open();
    _ulvoroAds->HideBanner();
}

void CheatMenuView::OnClosing(Common::Window& window) {
    // The event names the window that closed, and only this view's own brings the banner back.
    if (&window == _window.Get()) _ulvoroAds->ShowBanner();
}

}  // namespace Pevrane
