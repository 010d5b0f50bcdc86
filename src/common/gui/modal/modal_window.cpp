/*
 * Fills one reusable dialog window from a set of parameters and shows or hides it through its
 * CanvasGroup. Open sets the content, buttons and keys, pauses the game if asked, and raises
 * Opened. The close button, the background and the dialog's own closing buttons all end in Close,
 * which resets the window and raises the shared Closed event. The ModalService may call Open again
 * from within that event, so the reset has to be complete by then.
 */
#include "common/gui/modal/modal_window.h"

#include "common/gui/modal/modal_config.h"
#include "common/utilities/canvas_extensions.h"
#include "engine/base/on_leaving.h"
#include "engine/render/texture.h"
#include "engine/scene/runtime.h"
#include "generated/contexts.h"

namespace Pevrane::Common {
namespace {

// Fetched from the current Runtime, so all windows in it share one event and a listener needs no
// window to subscribe.
struct ModalEvents {
    BetterEvent<> closed;
};

void ShowUnlessEmpty(Label& label, const std::string& text) {
    label.SetText(text);
    label.Object().SetActive(!text.empty());
}

// Switches off only the Image component and leaves its object active, whereas ShowUnlessEmpty
// switches off the whole object.
void ShowIfAny(Image& image, const Ref<Sprite>& sprite) {
    image.SetSprite(sprite);
    image.SetEnabled(static_cast<bool>(sprite));
}

}  // namespace

void ModalWindow::Describe(Description<ModalWindow>& type) {
    type.Field("closeButton", &ModalWindow::closeButton).Required();
    type.Field("icon", &ModalWindow::icon).Required();
    type.Field("headerText", &ModalWindow::headerText).Required();
    type.Field("imageLayout", &ModalWindow::imageLayout).Required();
    type.Field("image", &ModalWindow::image).Required();
    type.Field("rawImage", &ModalWindow::rawImage).Required();
    type.Field("textRight", &ModalWindow::textRight).Required();
    type.Field("textBottom", &ModalWindow::textBottom).Required();
    type.Field("buttonsPanel", &ModalWindow::buttonsPanel).Required();
    type.Field("buttonTemplate", &ModalWindow::buttonTemplate).Required();
    type.Field("bgButton", &ModalWindow::bgButton).Required();
    type.Inject(&ModalWindow::Init);
}

BetterEvent<>& ModalWindow::Closed() {
    return Runtime::Current().Get<ModalEvents>().closed;
}

void ModalWindow::Init(Contexts& contexts, const ModalConfig& modalConfig, Container& container) {
    _contexts = &contexts;
    _modalConfig = &modalConfig;
    _diContainer = &container;
}

void ModalWindow::OnCreate() {
    closeButton->Object().Get<Button>().onClick.Add(this, &ModalWindow::Close);
    // The key stays off until Open finds a dialog with CloseEnable.
    CloseKey().SetEnabled(false);
    bgButton->onClick.Add(this, &ModalWindow::Close);
}

void ModalWindow::Open(const ModalWindowParams& settings) {
    headerText->SetText(settings.Header);
    ShowIfAny(*icon, settings.Icon);
    ShowUnlessEmpty(*textBottom, settings.ContentBottom);
    ShowPictureRow(settings);
    ShowButtons(settings);
    CanvasGroupExtensions::SetActive(*closeButton, settings.CloseEnable);
    CloseKey().SetEnabled(settings.CloseEnable);

    _pauseOnOpen = settings.Pause;
    // Open sets the pause but does not lift it, so a dialog without Pause that covers a pausing
    // one leaves the game paused. When the pausing dialog is reopened, this line pauses again.
    if (_pauseOnOpen) _contexts->game.isPaused(true);
    CanvasGroupExtensions::SetActive(Object().Get<CanvasGroup>(), true);
    _opened.Invoke();
    // Laid out after the listeners of Opened have run, so that changes they make to the row are
    // included.
    imageLayout->LayOutNow();
}

void ModalWindow::Close() {
    // Cleared first, so that the Click which may have led here does not close a second time, and
    // so that a ShowModal from a Closed listener goes on top of the stack instead of beneath the
    // top entry.
    _isAboutToClose = false;
    // The exchange makes a repeated Close harmless to a pause that something else has set in the
    // meantime.
    if (std::exchange(_pauseOnOpen, false)) _contexts->game.isPaused(false);
    // The button objects stay active while the CanvasGroup hides them, so their back keys are
    // switched off one by one.
    for (const ButtonInstance& instance : _buttons) instance.backButton->SetEnabled(false);
    CloseKey().SetEnabled(false);
    CanvasGroupExtensions::SetActive(Object().Get<CanvasGroup>(), false);
    // Raised last, because a listener may open the next dialog at once and any reset after that
    // would hit the new dialog.
    Closed().Invoke();
}

void ModalWindow::ShowPictureRow(const ModalWindowParams& settings) {
    imageLayout->Object().SetActive(settings.RenderTexture || settings.Image || !settings.ContentRight.empty());
    imageLayout->SetOwnSize({0, settings.ImageLayoutHeight});
    ShowUnlessEmpty(*textRight, settings.ContentRight);

    rawImage->Object().SetActive(static_cast<bool>(settings.RenderTexture));
    rawImage->SetTexture(settings.RenderTexture);
    rawImage->Object().Get<RectTransform>().SetOwnSize(settings.RenderTextureSize);
    image->Object().SetActive(settings.Image && !settings.RenderTexture);
    image->SetSprite(settings.Image);
}

void ModalWindow::ShowButtons(const ModalWindowParams& settings) {
    const std::size_t count = settings.Buttons.size();
    // Buttons are kept for later dialogs: after one with 3 buttons, a dialog with 1 reuses the
    // first and switches off the other 2.
    buttonsPanel->SetActive(count > 0);
    while (_buttons.size() < count) _buttons.push_back(MakeButton());
    for (std::size_t i = 0; i < _buttons.size(); ++i) {
        _buttons[i].sceneObject->SetActive(i < count);
        if (i >= count) continue;
        // With 3 buttons, i = 2 passes both tests and is green; with 1 button, i = 0 fails the
        // first test and stays blue.
        const bool isLastOfSeveral = i > 0 && i + 1 == count;
        SetUpButton(_buttons[i], settings.Buttons[i],
                    isLastOfSeveral ? _modalConfig->buttonGreen : _modalConfig->buttonBlue);
        _buttons[i].backButton->SetEnabled(settings.Buttons[i].IsBackButton && !settings.CloseEnable);
    }
}

ModalWindow::ButtonInstance ModalWindow::MakeButton() {
    const Placement placement{.parent = &buttonsPanel->GetTransform(), .container = _diContainer};
    SceneObject& made = GetRuntime().Scenes().Instantiate(*buttonTemplate, placement);
    const Transform* picture = made.GetTransform().FindChild("Image");
    if (!picture) throw Error("{} has no child named Image", made.Path());
    return {&made, &made.Get<Button>(), &made.Get<HardwareButton>(), &picture->Object().Get<Image>(),
            made.FindInChildren<Label>()};
}

void ModalWindow::SetUpButton(const ButtonInstance& instance, const ButtonSetUp& setUp, Ref<Sprite> usualSprite) {
    Button& button = *instance.button;
    button.onClick.Remove(this);  // others listen too, such as its sound
    // Captures setUp by value, since the parameters live in the service's vector, where they can
    // move or be removed while the button is on screen.
    button.onClick.Add(this, [this, setUp] { Click(setUp.OnClick, setUp.CloseOnClick); });
    button.SetInteractable(setUp.Interactable);

    instance.sceneObject->Get<Image>().SetSprite(setUp.CustomSprite ? setUp.CustomSprite : usualSprite);
    ShowIfAny(*instance.image, setUp.Image);
    instance.text->SetEnabled(!setUp.Image);
    instance.text->SetText(setUp.Text);
    instance.text->SetFontSize(setUp.TextSize);
}

// While a closing button's callback runs, the flag makes ShowModal queue its dialog beneath this
// one. If the callback calls Close itself, the flag is cleared, and the check at the end does not
// close the dialog that has come up since.
void ModalWindow::Click(const Callback<>& onClick, bool closes) {
    _isAboutToClose = closes;
    // Resets the flag even if the callback throws; left set, it would make later dialogs queue
    // instead of open.
    const OnLeaving done{[this] { _isAboutToClose = false; }};
    onClick();
    if (_isAboutToClose) Close();  // unless the callback has seen to that
}

// Nothing here is marked as required, so a layout may leave parts unset.
void ModalLayout::Describe(Description<ModalLayout>& type) {
    type.Field("name", &ModalLayout::_name);
    type.Field("content", &ModalLayout::_content);
    type.Field("header", &ModalLayout::_header);
    type.Field("iconImage", &ModalLayout::_iconImage);
    type.Field("buttonTemplate", &ModalLayout::_buttonTemplate);
    type.Field("closeButton", &ModalLayout::_closeButton);
    type.Field("modalPanelObject", &ModalLayout::_modalPanelObject);
    type.Field("buttonsPanelTransform", &ModalLayout::_buttonsPanelTransform);
}

}  // namespace Pevrane::Common
