/*
 * Labels here keep one number each in step with the meta context. The wallet and purse labels
 * fetch their Label and its text first, then register as listeners and show the amount that
 * already stands, since the listener calls bring later changes. The wallet label may run through
 * the numbers between the old amount and the new one, while the purse label switches itself in and
 * out of view. The end-of-level label reads the purse once the state turns to GameOver, and not
 * before.
 */
#include "progression/views/resource_labels.h"

#include "common/text/numbered_format.h"
#include "common/utilities/canvas_extensions.h"
#include "engine/canvas/label.h"
#include "engine/tween/tweens.h"

namespace Pevrane {
namespace {

/// Canvas groups at or below this show as hidden.
constexpr float hiddenAlpha = 0.01f;

}  // namespace

void AmountLabel::Describe(Description<AmountLabel>& type) {
    type.Field("richText", &AmountLabel::richText);
    type.Check([](const AmountLabel& label) {
        if (!label.Object().Find<Label>()) throw Error("there is no Label on the object");
    });
}

// Must run before the first Show, which overwrites the label's text. Taken later, the format would
// hold a plain number in place of the {0}.
void AmountLabel::TakeLabel() {
    _label = &Object().Get<Label>();
    _format = _label->Text();
}

// With `richText` and the text "x{0}", an amount of 5 gives "x5"; without it the whole text
// becomes "5".
void AmountLabel::Show(int amount) {
    _label->SetText(richText ? Common::FormatNumbered(_format, {std::int64_t{amount}}) : std::to_string(amount));
}

void ResourceLabel::Describe(Description<ResourceLabel>& type) {
    type.Base<AmountLabel>();
    type.Field("resourceType", &ResourceLabel::resourceType);
    type.Field("countTime", &ResourceLabel::countTime).AtLeast(0);
    type.Field("countDelay", &ResourceLabel::countDelay).AtLeast(0);
    type.Inject(&ResourceLabel::Init);
}

void ResourceLabel::Init(Contexts& contexts) {
    TakeLabel();
    _listener.Renew(contexts.meta).AddAnyStoredResourcesListener(this);
    // Without stored resources the label keeps the text it was made with and `_shown` stays 0, so
    // a first count starts from 0.
    if (!contexts.meta.hasStoredResources()) return;
    _shown = contexts.meta.storedResources().values.at(resourceType);
    Show(_shown);
}

// Moves the text from `_shown`, the number on screen, to the new amount.
void ResourceLabel::OnAnyStoredResources(MetaEntity&, const ResourceAmounts& values) {
    const int amount = values.at(resourceType);
    // Comes before the comparison: if a change brings back the number now on screen, a count still
    // under way would otherwise run on to its outdated goal.
    KillTweens(*this);
    // Only a label in view counts; one that is hidden is simply up to date when it shows.
    if (countTime <= 0 || amount == _shown || !Object().IsActive()) {
        Show(_shown = amount);
        return;
    }
    // Every step writes `_shown`, so a count that is cut short goes on from where it stood. If 100
    // is counting to 150 and 180 arrives as the label reads 120, the next count runs from 120 to
    // 180.
    TweenValue<int>(*this, _shown, amount, countTime, [this](int shown) { Show(_shown = shown); })
        .WithDelay(countDelay)
        .WithEase(Ease::Linear)
        .InUnscaledTime();
}

void RoundResourceLabel::Describe(Description<RoundResourceLabel>& type) {
    type.Base<AmountLabel>();
    type.Field("resourceType", &RoundResourceLabel::resourceType);
    type.Field("alwaysEnabled", &RoundResourceLabel::alwaysEnabled);
    type.Field("rootCanvas", &RoundResourceLabel::rootCanvas);
    type.Field("OnRoundResource", &RoundResourceLabel::OnRoundResource);
    type.Inject(&RoundResourceLabel::Init);
}

void RoundResourceLabel::Init(Contexts& contexts) {
    TakeLabel();
    _listener.Renew(contexts.meta).AddAnyRoundResourcesListener(this);
    Show(contexts.meta.hasRoundResources() ? contexts.meta.roundResources().values.at(resourceType) : 0);
    if (!alwaysEnabled) SetShown(false);
}

// An empty purse hides the label and returns early, so the last positive number stays in the text
// and no event is raised. With `alwaysEnabled` a 0 is written and raised like any other amount.
void RoundResourceLabel::OnAnyRoundResources(MetaEntity&, const ResourceAmounts& values) {
    const int amount = values.at(resourceType);
    // Acts only when visibility has to change, so a canvas at alpha 0.5 is left at 0.5 while the
    // amount goes from 2 to 3.
    if (!alwaysEnabled && IsShown() != (amount > 0)) SetShown(amount > 0);
    if (amount <= 0 && !alwaysEnabled) return;
    Show(amount);
    OnRoundResource.Raise();
}

bool RoundResourceLabel::IsShown() const {
    return rootCanvas ? rootCanvas->Alpha() > hiddenAlpha : Object().IsActive();
}

void RoundResourceLabel::SetShown(bool shown) {
    if (rootCanvas) {
        rootCanvas->SetAlpha(shown ? 1 : 0);
    } else {
        Object().SetActive(shown);
    }
}

template <ResourceType currency>
void RoundTypeLabel<currency>::Describe(Description<RoundTypeLabel>& type) {
    type.Field("iconToApped", &RoundTypeLabel::iconToApped);
    type.Inject(&RoundTypeLabel::Init);
    type.Check([](const RoundTypeLabel& label) {
        if (!label.Object().template Find<Label>()) throw Error("there is no Label on the object");
    });
}

template <ResourceType currency>
void RoundTypeLabel<currency>::Init(Contexts& contexts) {
    _contexts = &contexts;
    _listener.Renew(contexts.meta).AddAnyGameStateListener(this);
}

// Acts on GameOver alone. With 12 in the purse and " <icon=coin>" as the suffix the label reads
// "12 <icon=coin>"; with no purse the number is 0.
template <ResourceType currency>
void RoundTypeLabel<currency>::OnAnyGameState(MetaEntity&, GameState current, GameState) {
    if (current != GameState::GameOver) return;
    const MetaContext& meta = _contexts->meta;
    const int amount = meta.hasRoundResources() ? meta.roundResources().values.at(currency) : 0;
    this->Object().template Get<Label>().SetText(std::to_string(amount) + iconToApped);
}

// The template's methods are defined in this source, so a label for another currency needs its own
// instantiation here to link.
template class RoundTypeLabel<ResourceType::Coin>;
template class RoundTypeLabel<ResourceType::Gem>;

}  // namespace Pevrane
