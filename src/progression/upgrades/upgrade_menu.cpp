/*
 * Sells force levels from the menu and keeps button, label and windows in step through signals. A
 * paid purchase raises the level first and then the upgrade signal, and the button's price, the
 * level label and the window manager each update from that signal rather than by calling one
 * another. The window manager also opens and hides its two windows on entering the main menu and
 * on the menu's toggle and turn-off signals.
 */
#include "progression/upgrades/upgrade_menu.h"

#include "common/localization/localization_service.h"
#include "common/utilities/canvas_extensions.h"
#include "core/loop/inject_all.h"
#include "core/signals/signal.h"
#include "engine/canvas/button.h"
#include "engine/canvas/label.h"
#include "engine/particles/particle_system.h"
#include "engine/tasks/waits.h"
#include "engine/tween/tweens.h"
#include "force/level/incremental_service.h"
#include "progression/resources/resource_service.h"

namespace Pevrane {

void ForceLevelBuyButton::Describe(Description<ForceLevelBuyButton>& type) {
    type.Field("priceLabel", &ForceLevelBuyButton::priceLabel).Required();
    type.Field("resource", &ForceLevelBuyButton::resource);
    type.Field("forceLevelUpgradeSignal", &ForceLevelBuyButton::forceLevelUpgradeSignal).Required();
    type.Inject(&ForceLevelBuyButton::Init);
}

void ForceLevelBuyButton::Init(Contexts& contexts, IncrementalService& incremental, ResourceService& resources) {
    _contexts = &contexts;
    _incrementalService = &incremental;
    _resourceService = &resources;
    _metaEntity.Renew(contexts.meta).AddAnySignalListener(this);
    // The label's text serves as the format and its color as the normal one, so both must be read
    // before SetLabel or a flash overwrites them.
    _format = priceLabel->Text();
    _baseFontColor = priceLabel->GetColor();
    Object().Get<Button>().onClick.Add(this, &ForceLevelBuyButton::BuyForceLevel);
    SetLabel();
}

void ForceLevelBuyButton::SetLabel() {
    // The format comes from the scene, so it can only be checked at run time; a malformed one
    // makes fmt throw.
    priceLabel->SetText(fmt::format(fmt::runtime(_format), _incrementalService->GetPrice()));
}

// The level rises only after TryPurchase has taken the price. The signal comes last, so its
// listeners read the new level and price; this button redraws through OnAnySignal like the others.
// A failed purchase changes nothing but scale and color.
void ForceLevelBuyButton::BuyForceLevel() {
    const int price = _incrementalService->GetPrice();
    if (_resourceService->HasAmount(resource, price) && _resourceService->TryPurchase(resource, price)) {
        _incrementalService->IncrementForceLevel();
        RaiseSignal(*_contexts, forceLevelUpgradeSignal);
        return;
    }
    PunchScale();
    // Ends a flash still running, whose wait would otherwise restore the color too early: after
    // clicks at 0 and 0.2 seconds the price stays red until 0.5, not 0.3.
    StopRoutines();
    Start(FlashFont());
}

// Marks a successful purchase as well as a refused one; only the refused one adds the red flash.
void ForceLevelBuyButton::PunchScale() {
    Transform& transform = GetTransform();
    KillTweens(transform);
    // A punch killed halfway leaves the scale where it was, so it goes back to 1 first, or quick
    // clicks would add up to a lasting distortion.
    transform.SetLocalScale(Vector3(1));
    // The qualifier is needed because the member of the same name hides the engine's function.
    Engine::PunchScale(transform, {.strength = Vector3(0.2f), .vibrato = 1, .elasticity = 1}, _punchDuration);
}

Routine ForceLevelBuyButton::FlashFont() {
    priceLabel->SetColor(_noMoneyFontColor);
    co_await Seconds(_punchDuration);
    priceLabel->SetColor(_baseFontColor);
}

void ForceLevelBuyButton::OnAnySignal(MetaEntity&, Ref<Signal> signal) {
    if (signal != forceLevelUpgradeSignal) return;
    PunchScale();
    SetLabel();
}

void ForceLevelLabel::Describe(Description<ForceLevelLabel>& type) {
    type.Field("forceLevelSignal", &ForceLevelLabel::forceLevelSignal).Required();
    type.Field("OnForceLevelGained", &ForceLevelLabel::OnForceLevelGained);
    // Init draws the label at once and reads this service to do so, so it is injected ahead of
    // Init.
    type.Inject(&ForceLevelLabel::_incrementalService);
    type.Inject(&ForceLevelLabel::Init);
}

void ForceLevelLabel::Init(Contexts& contexts, Common::LocalizationService& localization) {
    _lvlLabel = &Object().Get<Label>();
    _localizationService = &localization;
    localization.OnLanguageChange.Add(this, [this] { SetLabel(); });
    SetLabel();
    _metaListener.Renew(contexts.meta).AddAnySignalListener(this);
}

void ForceLevelLabel::SetLabel() {
    // The service counts from 0, so a stored level of 2 is shown as 3.
    const int shown = _incrementalService->GetForceLevel() + 1;
    _lvlLabel->SetText(_localizationService->GetLocalizedTextFormatted(LEVELCODE, {shown}));
}

void ForceLevelLabel::OnAnySignal(MetaEntity&, Ref<Signal> signal) {
    if (signal != forceLevelSignal) return;
    SetLabel();
    // Raised after the text has changed, and only for the signal: the first drawing and a change
    // of language do not count as a gain.
    OnForceLevelGained.Raise();
}

void UpgradeWindowManager::Describe(Description<UpgradeWindowManager>& type) {
    using Self = UpgradeWindowManager;
    type.Field("normalUpgradeWindow", &Self::normalUpgradeWindow).Required();
    type.Field("noMoneyUpgradeWindow", &Self::noMoneyUpgradeWindow).Required();
    type.Field("forceLevelUpgradeSignal", &Self::forceLevelUpgradeSignal).Required();
    type.Field("toggleIncrementalMenuSignal", &Self::toggleIncrementalMenuSignal).Required();
    type.Field("turnOffIncrementalMenuSignal", &Self::turnOffIncrementalMenuSignal).Required();
    type.Field("upgradeParticles", &Self::upgradeParticles);
    InjectAll(type, &Self::_incrementalService, &Self::_resourceService, &Self::Init);
}

void UpgradeWindowManager::Init(Contexts& contexts) {
    _metaListener.Renew(contexts.meta).AddAnyGameStateListener(this);
    _metaListener->AddAnySignalListener(this);
    // The particles are optional, and are cleared so that none show before the first upgrade.
    if (upgradeParticles) upgradeParticles->StopAndClear();
}

// Entering the main menu opens the buying window only if the price can be paid. The no-money
// window never opens by itself, only through the toggle signal.
void UpgradeWindowManager::OnAnyGameState(MetaEntity&, GameState current, GameState) {
    if (current != GameState::MainMenu) return;
    Common::CanvasGroupExtensions::SetActive(*noMoneyUpgradeWindow, false);
    Common::CanvasGroupExtensions::SetActive(*normalUpgradeWindow, IsAffordable());
}

void UpgradeWindowManager::OnAnySignal(MetaEntity&, Ref<Signal> signal) {
    if (signal == forceLevelUpgradeSignal) {
        HideUpgradeWindow();
        if (upgradeParticles) upgradeParticles->Play();
    } else if (signal == toggleIncrementalMenuSignal) {
        // Either window being open makes the toggle a close, so the two are never swapped for each
        // other by one press.
        if (IsActive(*normalUpgradeWindow) || IsActive(*noMoneyUpgradeWindow)) {
            HideUpgradeWindow();
            return;
        }
        // Read once and used for both windows, so that exactly one of them opens.
        const bool affordable = IsAffordable();
        Common::CanvasGroupExtensions::SetActive(*normalUpgradeWindow, affordable);
        Common::CanvasGroupExtensions::SetActive(*noMoneyUpgradeWindow, !affordable);
    } else if (signal == turnOffIncrementalMenuSignal) {
        HideUpgradeWindow();
    }
}

bool UpgradeWindowManager::IsAffordable() const {
    return _resourceService->HasAmount(ResourceType::Coin, _incrementalService->GetPrice());
}

void UpgradeWindowManager::HideUpgradeWindow() {
    Common::CanvasGroupExtensions::SetActive(*normalUpgradeWindow, false);
    Common::CanvasGroupExtensions::SetActive(*noMoneyUpgradeWindow, false);
}

// Openness is read from the group's alpha, not from a flag kept here; the small threshold lets an
// alpha of almost 0 count as closed.
bool UpgradeWindowManager::IsActive(const CanvasGroup& canvasGroup) {
    return canvasGroup.Alpha() > 0.01f;
}

}  // namespace Pevrane
