#pragma once

#include "common/gui/windows/hardware_button.h"
#include "engine/canvas/button.h"

namespace Pevrane {

namespace Common {
class LocalizationService;
class ModalService;
}  // namespace Common
class IAnalyticsService;
class PauseService;

/// Answers the back key by pausing the game and showing the CanvasGroup on its object.
class ExitConfirmationPopup final : public Behaviour {
public:
    static void Describe(Description<ExitConfirmationPopup>& type);

    void OnCreate() override;
    void OnFrame() override;
    void OnDisable() override;

    void Exit();
    void Cancel();

    Ref<Button> exitButton;
    Ref<Button> cancelButton;

private:
    void SetShown(bool shown);

    IAnalyticsService* _analyticsService = nullptr;
    PauseService* _pauseService = nullptr;
    bool _isShown = false;
    bool _wasPaused = false;
};

/// Answers the back key with a dialog, while the window around it is open.
class MainMenuHardwareButton final : public Common::HardwareButton {
public:
    static void Describe(Description<MainMenuHardwareButton>& type);

    void Clicked() override;
    void QuitGame();

private:
    Common::ModalService* _modalService = nullptr;
    const Common::LocalizationService* _localization = nullptr;
};

}  // namespace Pevrane
