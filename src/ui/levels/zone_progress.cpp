/*
 * Draws the player's place in a zone as a row of stage widgets. The shared bar base listens for
 * level and zone changes, and either one leads to a fresh snapshot of zone, level count and
 * current level. Each concrete bar turns that snapshot into calls on its widgets, which decide
 * what a state looks like. Separately, a selector picks one child object by the number of passes
 * through the zones.
 */
#include "ui/levels/zone_progress.h"

#include "core/levels/level_service.h"
#include "engine/render/material.h"

namespace Pevrane {

void StageWidget::Describe(Description<StageWidget>& type) {
    type.Field("backgroundSprite", &StageWidget::backgroundSprite).Required();
    type.Field("activeMaterial", &StageWidget::activeMaterial);
    type.Field("inactiveMaterial", &StageWidget::inactiveMaterial);
}

void LevelWidgetView::Describe(Description<LevelWidgetView>& type) {
    type.Base<StageWidget>();
    type.Field("currentIndicator", &LevelWidgetView::currentIndicator).Required();
    type.Field("activeIndicator", &LevelWidgetView::activeIndicator);
    type.Field("currentGroup", &LevelWidgetView::currentGroup);
    type.Field("nextBar", &LevelWidgetView::nextBar).Required();
}

// The active material is for finished levels only. The current level keeps the inactive one and is
// marked by its indicator and group, unlike in LevelZoneWidgetView, where the current level
// already counts as reached.
void LevelWidgetView::SetState(State state) {
    backgroundSprite->SetMaterial(state == State::Previous ? activeMaterial : inactiveMaterial);
    currentIndicator->SetEnabled(state == State::Current);
    if (activeIndicator) activeIndicator->SetEnabled(state == State::Previous);
    if (currentGroup) currentGroup->SetActive(state == State::Current);
}

void LevelWidgetView::SetNumber(std::int64_t num) {
    // A widget without a Label simply shows no number.
    if (Label* label = Object().FindInChildren<Label>(Inactive::Include)) label->SetText(std::to_string(num));
}

void LevelZoneWidgetView::Describe(Description<LevelZoneWidgetView>& type) {
    type.Base<StageWidget>();
    type.Field("activeIndicator", &LevelZoneWidgetView::activeIndicator);
    type.Field("nextGroup", &LevelZoneWidgetView::nextGroup);
    type.Field("nextBar", &LevelZoneWidgetView::nextBar).Required();
    type.Field("currentIndicator", &LevelZoneWidgetView::currentIndicator).Required();
    type.Field("numberActive", &LevelZoneWidgetView::numberActive).Required();
    type.Field("numberInActive", &LevelZoneWidgetView::numberInActive).Required();
    type.Field("bossIcon", &LevelZoneWidgetView::bossIcon).Required();
}

void LevelZoneWidgetView::SetState(State state) {
    // Must be set before ShowActiveIndicator, which reads it.
    _isReached = state != State::Next;
    backgroundSprite->SetMaterial(_isReached ? activeMaterial : inactiveMaterial);
    ShowActiveIndicator();
    if (nextGroup) nextGroup->SetActive(!_isReached);
    numberActive->SetEnabled(_isReached);
    numberInActive->SetEnabled(!_isReached);
    currentIndicator->SetActive(state == State::Current);
}

void LevelZoneWidgetView::SetNumber(std::int64_t num) {
    // Both labels get the text because SetState only chooses which of them is visible, and may do
    // so before or after this call.
    numberActive->SetText(std::to_string(num));
    numberInActive->SetText(std::to_string(num));
}

// Also clears the boss look, so SetBoss(true) has to come after this call. _isLast is stored first
// because SetBoss ends by working out the active indicator from it.
void LevelZoneWidgetView::SetLast(bool active) {
    _isLast = !active;
    SetBoss(false);
    nextBar->SetActive(active);
}

void LevelZoneWidgetView::SetBoss(bool isBoss) {
    bossIcon->SetEnabled(isBoss);
    // Switches off the background's whole object, so anything below it disappears along with the
    // sprite.
    backgroundSprite->Object().SetActive(!isBoss);
    ShowActiveIndicator();
}

// Depends on reached, last and boss together, so each setter that changes one of them calls this
// again. The boss flag is not stored but read back from the icon, which must be updated first.
void LevelZoneWidgetView::ShowActiveIndicator() {
    if (activeIndicator) activeIndicator->SetActive(_isReached && !_isLast && !bossIcon->IsEnabled());
}

void StageBar::Describe(Description<StageBar>& type) {
    type.Inject(&StageBar::_contexts);
}

void StageBar::OnCreate() {
    // One listener entity carries both subscriptions. The contexts must have been injected by now.
    MetaEntity& listener = _listener.Renew(_contexts->meta);
    listener.AddAnyCurrentLevelListener(this);
    listener.AddAnyCurrentZoneListener(this);
}

/// Both events draw all of it, so that their order does not matter.
void StageBar::Refresh() {
    const MetaContext& meta = _contexts->meta;
    // At start-up one of the two may be set before the other. Nothing is drawn until both exist.
    if (!meta.hasCurrentZone() || !meta.hasCurrentLevel()) return;
    Show({.zone = meta.currentZone().number,
          .levels = static_cast<int>(meta.currentZone().config->levels.size()),
          .level = meta.currentLevel().number});
}

StageWidget::State StageBar::Standing::StateAt(int index) const {
    using enum StageWidget::State;
    // With level 2, indices 0 and 1 are Previous, 2 is Current and 3 onwards are Next.
    return index < level ? Previous : index == level ? Current : Next;
}

void ZoneProgressBar::Describe(Description<ZoneProgressBar>& type) {
    type.Base<StageBar>();
    type.Field("stageWidgets", &ZoneProgressBar::stageWidgets).Required();
}

void ZoneProgressBar::Show(const Standing& standing) {
    // Goes over the widgets, not the levels: surplus widgets are hidden, and levels beyond the
    // last widget are not drawn.
    for (int i = 0; i < std::ssize(stageWidgets); ++i) {
        stageWidgets[i]->Object().SetActive(i < standing.levels);
        stageWidgets[i]->SetState(standing.StateAt(i));
    }
}

void LevelZoneProgressBar::Describe(Description<LevelZoneProgressBar>& type) {
    type.Base<StageBar>();
    type.Field("stageWidgets", &LevelZoneProgressBar::stageWidgets).Required();
    type.Inject(&LevelZoneProgressBar::_levelService);
}

void LevelZoneProgressBar::Show(const Standing& standing) {
    // The current level is numbered one above the completed total, and the first stop lies
    // standing.level below it. With 12 completed and level 2 in the zone, the row starts at 12 - 2
    // + 1 = 11 and the current stop shows 13.
    const std::int64_t firstNumber = std::int64_t{_levelService->GetTotalCompletedLevels()} - standing.level + 1;
    // For a zone with no levels this is -1, so every widget is hidden and none becomes the boss.
    const int last = standing.levels - 1;
    for (int i = 0; i < std::ssize(stageWidgets); ++i) {
        LevelZoneWidgetView& widget = *stageWidgets[i];
        widget.Object().SetActive(i <= last);
        // SetLast goes before SetBoss because it resets the boss icon. In a zone of 5 levels,
        // widgets 0 to 3 get a bar to the next one and widget 4 does not.
        widget.SetLast(i < last);
        widget.SetBoss(i == last && standing.zone > 0);
        widget.SetState(standing.StateAt(i));
        widget.SetNumber(firstNumber + i);
    }
}

void ZoneLoopSelector::Describe(Description<ZoneLoopSelector>& type) {
    type.Inject(&ZoneLoopSelector::_levelService);
}

void ZoneLoopSelector::OnStart() {
    const auto& children = GetTransform().Children();
    const std::size_t loops = _levelService->ZoneLoopCount();
    // The remainder wraps round the children: with 3 children and 4 loops, child 1 is shown.
    // Without children the body never runs, so there is no division by zero.
    for (std::size_t i = 0; i < children.size(); ++i) children[i]->Object().SetActive(i == loops % children.size());
}

}  // namespace Pevrane
