/*
 * Asks for confirmation before quitting, in two independent ways. The popup polls the back key
 * each frame, shows its own canvas group and pauses the game, remembering whether it was paused
 * already. The hardware button instead builds a modal dialog when it is clicked and leaves the
 * pause alone. Confirming either one quits the runtime.
 */
#include "ui/quit/quit_confirmation.h"

#include "common/gui/modal/modal_service.h"
#include "common/localization/localization_service.h"
#include "common/utilities/canvas_extensions.h"
#include "core/time/pause_service.h"
#include "engine/scene/runtime.h"
#include "publisher/analytics/analytics_service.h"

namespace Pevrane {

void ExitConfirmationPopup::Describe(Description<ExitConfirmationPopup>& type) {
    type.Field("exitButton", &ExitConfirmationPopup::exitButton).Required();
    type.Field("cancelButton", &ExitConfirmationPopup::cancelButton).Required();
    type.Inject(&ExitConfirmationPopup::_analyticsService);
    type.Inject(&ExitConfirmationPopup::_pauseService);
}

void ExitConfirmationPopup::OnCreate() {
    exitButton->onClick.Add(this, &ExitConfirmationPopup::Exit);
    cancelButton->onClick.Add(this, &ExitConfirmationPopup::Cancel);
    SetShown(false);
}

void ExitConfirmationPopup::OnFrame() {
    if (!GetRuntime().Input().KeyWentDown(Key::Escape) || !Common::HardwareButton::IsActive()) return;
    // Saved only on the press that opens the popup. A second press would otherwise record the
    // popup's own pause, and Cancel would then leave the game paused.
    if (!_isShown) _wasPaused = _pauseService->IsPaused();
    SetShown(true);
    _analyticsService->TrackCustomEvent("QUIT_SCREEN_SHOWN");
    _pauseService->SetPause(true);
}

/// With the panel gone, nothing else would lift its pause.
void ExitConfirmationPopup::OnDisable() {
    // Once the game has quit, the pause is left as it is.
    if (_isShown && !GetRuntime().HasQuit()) Cancel();
}

void ExitConfirmationPopup::Exit() {
    GetRuntime().Quit();
}

/// A player who had paused before asking goes back to the pause, not into the fight.
void ExitConfirmationPopup::Cancel() {
    SetShown(false);
    _pauseService->SetPause(_wasPaused);
}

// Keeps the flag and the canvas group in step. OnFrame and OnDisable rely on the flag.
void ExitConfirmationPopup::SetShown(bool shown) {
    _isShown = shown;
    Common::CanvasGroupExtensions::SetActive(Object().Get<CanvasGroup>(), shown);
}

void MainMenuHardwareButton::Describe(Description<MainMenuHardwareButton>& type) {
    type.Inject(&MainMenuHardwareButton::_modalService);
    type.Inject(&MainMenuHardwareButton::_localization);
}

void MainMenuHardwareButton::Clicked() {
    // The English text is also what gets looked up, so rewording it here needs a matching change
    // in the localization data.
    const auto text = [this](std::string_view english) { return _localization->GetLocalizedText(english, english); };
    Common::ModalWindowParams dialog;
    dialog.SetHeader(text("QUIT?")).SetContent(text("DO YOU WANT TO QUIT GAME?"));
    // NO has no callback and doubles as the back button. Only YES leads to QuitGame.
    dialog.SetButtons({
        {.Text = text("NO"), .IsBackButton = true},
        {.Text = text("YES"), .OnClick = {this, &MainMenuHardwareButton::QuitGame}},
    });
    dialog.Position = Common::ModalWindowPosition::Middle;
    _modalService->ShowModal(std::move(dialog));
}

void MainMenuHardwareButton::QuitGame() {
    GetRuntime().Quit();
}

}  // namespace Pevrane
