#pragma once

#include "common/events/better_event.h"
#include "common/gui/modal/modal_window_params.h"
#include "common/gui/windows/hardware_button.h"
#include "engine/canvas/button.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/image.h"
#include "engine/canvas/label.h"
#include "engine/scene/scene.h"

class Contexts;

namespace Pevrane::Common {

class ModalConfig;

class IModalWindow {
public:
    virtual ~IModalWindow() = default;
    virtual void Open(const ModalWindowParams& settings) = 0;
    virtual void Close() = 0;
};

/// The window in which the ModalService shows its dialogs. Its object has a CanvasGroup.
class ModalWindow final : public Behaviour, public IModalWindow {
public:
    static void Describe(Description<ModalWindow>& type);

    /// Raised when any dialog window closes, even one that was closed.
    static BetterEvent<>& Closed();
    BetterEvent<>& Opened() { return _opened; }

    void OnCreate() override;
    void Open(const ModalWindowParams& settings) override;
    void Close() override;
    /// Whether a button's callback is running, after which the window will close.
    bool IsAboutToClose() const { return _isAboutToClose; }

    Ref<CanvasGroup> closeButton;  ///< with a Button and a HardwareButton
    Ref<Image> icon;
    Ref<Label> headerText;
    Ref<RectTransform> imageLayout;  ///< the row of the picture and the text beside it
    Ref<Image> image;
    Ref<RawImage> rawImage;
    Ref<Label> textRight;
    Ref<Label> textBottom;
    Ref<SceneObject> buttonsPanel;
    /// With a Button, a HardwareButton and an Image; below it a Label, and an Image on a child named "Image".
    Ref<Template> buttonTemplate;
    Ref<Button> bgButton;

private:
    struct ButtonInstance {
        Ref<SceneObject> sceneObject;
        Ref<Button> button;
        Ref<HardwareButton> backButton;
        Ref<Image> image;
        Ref<Label> text;
    };

    void Init(Contexts& contexts, const ModalConfig& modalConfig, Container& container);
    void ShowPictureRow(const ModalWindowParams& settings);
    void ShowButtons(const ModalWindowParams& settings);
    ButtonInstance MakeButton();
    void SetUpButton(const ButtonInstance& instance, const ButtonSetUp& setUp, Ref<Sprite> usualSprite);
    void Click(const Callback<>& onClick, bool closes);
    HardwareButton& CloseKey() const { return closeButton->Object().Get<HardwareButton>(); }

    Contexts* _contexts = nullptr;
    const ModalConfig* _modalConfig = nullptr;
    Container* _diContainer = nullptr;
    BetterEvent<> _opened;
    std::vector<ButtonInstance> _buttons;
    bool _pauseOnOpen = false;
    bool _isAboutToClose = false;
};

/// Names the parts of a dialog that is laid out by hand.
class ModalLayout final : public Component {
public:
    static void Describe(Description<ModalLayout>& type);

private:
    std::string _name;
    Ref<Label> _content;
    Ref<Label> _header;
    Ref<Image> _iconImage;
    Ref<Template> _buttonTemplate;
    Ref<Button> _closeButton;
    Ref<SceneObject> _modalPanelObject;
    Ref<Transform> _buttonsPanelTransform;
};

}  // namespace Pevrane::Common
