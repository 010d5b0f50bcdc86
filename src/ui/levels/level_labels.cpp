/*
 * Turns level, zone and progress events from the meta context into label text and a bar's fill.
 * Injection calls each behaviour's Init, which registers it on its own listener entity, and the
 * event handlers do the drawing. The level labels store the last number, so a language change can
 * draw it again without a new event. The zone label and progress bar keep no number and write what
 * the event brings.
 */
#include "ui/levels/level_labels.h"

#include "common/localization/localization_service.h"
#include "core/levels/level_service.h"
#include "engine/canvas/label.h"

namespace Pevrane {

void Describe(EnumDescription<LevelLabel::Mode>& type) {
    type.Values({"Absolute", "WithinZone"});
}

void LevelLabel::Describe(Description<LevelLabel>& type) {
    type.Field("mode", &LevelLabel::mode);
    type.Field("offset", &LevelLabel::offset);
    type.Inject(&LevelLabel::_levelService);
    type.Inject(&LevelLabel::Init);
}

void LevelLabel::Init(Contexts& contexts) {
    _listener.Renew(contexts.meta).AddAnyCurrentLevelListener(this);
}

void LevelLabel::OnAnyCurrentLevel(MetaEntity&, int number, Ref<LevelConfig>) {
    // The event's number counts within the zone, so Absolute ignores it and asks the service for
    // the total instead.
    _value = mode == Mode::Absolute ? _levelService->GetTotalCompletedLevels() : number;
    Refresh();
}

void LevelLabel::Refresh() {
    // Before the first level event there is no value, and an early language change draws nothing.
    // Widening to 64 bits comes before the addition, so a large offset cannot overflow int. With
    // number 6 and offset 1 the text is "7".
    if (_value) Object().Get<Label>().SetText(TextFor(std::int64_t{*_value} + offset));
}

void LocalizedLevelLabel::Describe(Description<LocalizedLevelLabel>& type) {
    type.Base<LevelLabel>();
    type.Inject(&LocalizedLevelLabel::FollowLanguage);
}

void LocalizedLevelLabel::FollowLanguage(Common::LocalizationService& localization) {
    _localization = &localization;
    // Refresh reaches TextFor below through the virtual call, which looks the text up again in the
    // new language.
    localization.OnLanguageChange.Add(this, [this] { Refresh(); });
}

std::string LocalizedLevelLabel::TextFor(std::int64_t value) const {
    return _localization->GetLocalizedTextFormatted("LEVEL", {value});
}

void ZoneLabel::Describe(Description<ZoneLabel>& type) {
    type.Field("offset", &ZoneLabel::offset);
    type.Inject(&ZoneLabel::Init);
    type.Check([](const ZoneLabel& label) {
        if (!label.Object().FindInChildren<Label>(Inactive::Include))
            throw Error("there is no Label on or below the object");
    });
}

void ZoneLabel::Init(Contexts& contexts) {
    _listener.Renew(contexts.meta).AddAnyCurrentZoneListener(this);
}

void ZoneLabel::OnAnyCurrentZone(MetaEntity&, int number, Ref<ZoneConfig>) {
    if (!Object().IsActive()) return;
    // The result is used without a null test because Describe's check demands a Label, inactive
    // ones included.
    Object().FindInChildren<Label>(Inactive::Include)->SetText(std::to_string(std::int64_t{number} + offset));
}

void LevelProgressView::Describe(Description<LevelProgressView>& type) {
    type.Field("fill", &LevelProgressView::fill).Required();
    type.Inject(&LevelProgressView::Init);
}

void LevelProgressView::Init(Contexts& contexts) {
    fill->SetFillAmount(0);
    _listener.Renew(contexts.meta).AddAnyLevelProgressListener(this);
}

}  // namespace Pevrane
