/*
 * Shows the chosen offer and carries out the rewards behind its buttons. The offers view listens
 * to the offer component and switches scene objects; the buttons do their work in DoAction, which
 * their video button base declares. Multiplying changes both the purse of the round and the
 * wallet, while skipping only sets the game result. The label formats its text again at each
 * change of language.
 */
#include "progression/offers/offer_views.h"

#include "common/localization/localization_service.h"
#include "common/text/unicode.h"
#include "core/loop/inject_all.h"
#include "core/state/game_state_service.h"
#include "engine/canvas/label.h"
#include "progression/resources/resource_service.h"
#include "publisher/ads/ad_service.h"

namespace Pevrane {

void OffersView::Entry::Describe(Description<Entry>& type) {
    type.Field("offer", &Entry::offer);
    type.Field("sceneObject", &Entry::sceneObject).Required();
}

void OffersView::Describe(Description<OffersView>& type) {
    type.Field("offers", &OffersView::offers);
    type.Inject(&OffersView::Init);
}

void OffersView::Init(Contexts& contexts, IAdService& ads) {
    _ads = &ads;
    _listener.Renew(contexts.meta).AddAnyOfferListener(this);
    // Until an offer is written, only entries for None are active.
    Show(OfferType::None);
}

void OffersView::Show(OfferType offer) {
    for (const Entry& entry : offers) entry.sceneObject->SetActive(entry.offer == offer);
    // The same name as MultiplyResourceButton gives for its ad type; keep the two alike.
    if (offer == OfferType::CollectX3) _ads->OnRewardedVideoButonShown("MultiplyResources");
}

void MultiplyResourceButton::Describe(Description<MultiplyResourceButton>& type) {
    type.Base<WatchRVButton>();
    type.Field("factor", &MultiplyResourceButton::factor).AtLeast(1);
    type.Field("resourceType", &MultiplyResourceButton::resourceType);
    type.Field("callbacks", &MultiplyResourceButton::callbacks);
    InjectAll(type, &MultiplyResourceButton::_contexts, &MultiplyResourceButton::_resources);
}

void MultiplyResourceButton::DoAction() {
    // Raised before the purse is looked for, so the wired actions run even without one.
    callbacks.Raise();
    MetaContext& meta = _contexts->meta;
    if (!meta.hasRoundResources()) return;
    ResourceAmounts purse = meta.roundResources().values;
    // Only the extra is worked out, since the first share is already there: 20 coins at factor 3
    // give 40 more. The product is taken in 64 bits and then clamped, so it cannot overflow int.
    const int more =
        static_cast<int>(std::clamp<std::int64_t>(std::int64_t{purse[resourceType]} * (factor - 1),
                                                  std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
    purse[resourceType] = AddAmounts(purse[resourceType], more);
    meta.ReplaceRoundResources(purse);
    // Purse and wallet gain the same amount: in that example the purse goes from 20 to 60, and the
    // wallet rises by 40.
    _resources->Add(resourceType, more);
}

void SkipLevelButton::Describe(Description<SkipLevelButton>& type) {
    type.Base<WatchRVButton>();
    type.Inject(&SkipLevelButton::_gameState);
}

void SkipLevelButton::DoAction() {
    _gameState->SetGameResult(GameResult::Success);
}

void MultiplyLabel::Describe(Description<MultiplyLabel>& type) {
    // Not read from the button's factor, so both must be tuned to the same number.
    type.Field("howMany", &MultiplyLabel::howMany);
    type.Inject(&MultiplyLabel::Init);
}

void MultiplyLabel::Init(Common::LocalizationService& localization) {
    _localization = &localization;
    localization.OnLanguageChange.Add(this, [this] { Refresh(); });
    Refresh();
}

void MultiplyLabel::Refresh() {
    Object().Get<Label>().SetText(Common::ToUpper(_localization->GetLocalizedTextFormatted(COLLECT, {howMany})));
}

}  // namespace Pevrane
