#include "publisher/local/publisher_screens.h"

#include "common/gui/windows/hardware_button.h"
#include "common/gui/windows/window.h"
#include "engine/canvas/image.h"
#include "engine/scene/runtime.h"
#include "generated/contexts.h"
#include "publisher/local/local_publisher.h"

namespace Pevrane {

void AdCard::Describe(Description<AdCard>& type) {
    type.Field("duration", &AdCard::duration).Above(0);
    type.Field("progress", &AdCard::progress).Required();
    type.Inject(&AdCard::_contexts);
}

void AdCard::Play(Callback<> finished) {
    _finished = std::move(finished);
    _elapsed = 0;
    _scaleToResume = 0;
    HoldTime();
    Common::HardwareButton::SetIsActive(false);
    progress->SetFillAmount(0);
    Object().SetActive(true);
}

void AdCard::OnLateFrame() {
    HoldTime();
    _elapsed += Time().UnscaledDelta();
    progress->SetFillAmount(_elapsed / duration);
    if (_elapsed >= duration) Finish();
}

/// The game may still be easing its time scale under the card, and gets back what it last asked for.
void AdCard::HoldTime() {
    if (Time().Scale() > 0) _scaleToResume = Time().Scale();
    GetRuntime().Time().SetScale(0);
}

void AdCard::Finish() {
    // A pause that has set in under the card ended in a time scale of 0, which looks like the card's own.
    if (!_contexts->game.isPaused()) GetRuntime().Time().SetScale(_scaleToResume);
    Common::HardwareButton::SetIsActive(true);
    Object().SetActive(false);
    std::exchange(_finished, nullptr)();
}

void PublisherScreens::Describe(Description<PublisherScreens>& type) {
    type.Field("banner", &PublisherScreens::banner).Required();
    type.Field("crossPromotion", &PublisherScreens::crossPromotion).Required();
    type.Field("interstitial", &PublisherScreens::interstitial).Required();
    type.Field("rewardedVideo", &PublisherScreens::rewardedVideo).Required();
    type.Field("privacy", &PublisherScreens::privacy).Required();
}

void PublisherScreens::OnCreate() {
    GetRuntime().Get<LocalPublisher>().SetScreens(*this);
}

}  // namespace Pevrane
