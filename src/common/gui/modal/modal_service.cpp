/*
 * Stacks dialogs and shows the top one in a single reused window. ShowModal pushes and opens; when
 * the window closes, its Closed event leads to ModalWindowClosed, which pops the top entry,
 * reopens the one beneath and runs the callback of the closed one. SetRoot has to make the window
 * first, or ShowModal throws.
 */
#include "common/gui/modal/modal_service.h"

#include <ranges>

#include "common/gui/modal/modal_config.h"
#include "common/gui/modal/modal_window.h"
#include "engine/scene/runtime.h"
#include "generated/contexts.h"

namespace Pevrane::Common {

void ModalService::Describe(Description<ModalService>& type) {
    type.Constructor<Contexts&, const ModalConfig&, Container&>();
}

ModalService::ModalService(Contexts& contexts, const ModalConfig& modalConfig, Container& container)
    : _contexts(contexts), _modalConfig(modalConfig), _diContainer(container) {
    ModalWindow::Closed().Add(this, &ModalService::ModalWindowClosed);
}

void ModalService::SetRoot(SceneObject& rootObject) {
    const Placement placement{.parent = &rootObject.GetTransform(), .container = &_diContainer};
    SceneObject& made = rootObject.GetRuntime().Scenes().Instantiate(*_modalConfig.modalWindowTemplate, placement);
    _modalWindow = &made.Get<ModalWindow>();
    // Hides the new window. This raises Closed too, which ModalWindowClosed ignores while the
    // stack is empty.
    _modalWindow->Close();
}

void ModalService::ShowModal(ModalWindowParams modalWindowParams) {
    if (!_modalWindow) throw Error("no ModalWindowRoot has made the window for dialogs");
    if (_modalWindow->IsAboutToClose() && !_modalWindowParams.empty()) {
        // The dialog whose button is running is still on top and about to be popped, so the new
        // one goes just beneath it. With [A, B] and a button of B asking for C, the stack becomes
        // [A, C, B]; closing pops B and opens C.
        _modalWindowParams.insert(_modalWindowParams.end() - 1, std::move(modalWindowParams));
    } else {
        _modalWindow->Open(_modalWindowParams.emplace_back(std::move(modalWindowParams)));
    }
}

void ModalService::ShowModal(std::string header, std::string content) {
    ShowModal({.Header = std::move(header), .ContentBottom = std::move(content)});
}

void ModalService::CloseAllModals() {
    // Emptied before the window closes, so that ModalWindowClosed finds nothing to pop or reopen;
    // the callbacks run below instead, top dialog first.
    const std::vector<ModalWindowParams> dialogs = std::exchange(_modalWindowParams, {});
    // The window remembers only the pause of the dialog it shows, so a pausing dialog covered by
    // one without Pause needs this.
    if (std::ranges::any_of(dialogs, &ModalWindowParams::Pause)) _contexts.game.isPaused(false);
    CloseLastModal();
    for (const ModalWindowParams& dialog : dialogs | std::views::reverse) dialog.OnClosed();
}

void ModalService::CloseLastModal() {
    if (_modalWindow) _modalWindow->Close();
}

void ModalService::ModalWindowClosed() {
    if (_modalWindowParams.empty()) return;
    // Copied because the pop destroys the entry, and run last so that a dialog opened by the
    // callback covers the one just reopened.
    const Callback<> onClosed = _modalWindowParams.back().OnClosed;
    _modalWindowParams.pop_back();
    if (!_modalWindowParams.empty()) _modalWindow->Open(_modalWindowParams.back());
    onClosed();
}

void ModalWindowRoot::Describe(Description<ModalWindowRoot>& type) {
    type.Inject(&ModalWindowRoot::_modalService);
}

void ModalInstaller::Describe(Description<ModalInstaller>& type) {
    type.Field("modalConfig", &ModalInstaller::modalConfig).Required();
}

void ModalInstaller::InstallBindings(Container& container) {
    container.Bind<ModalService>();
    container.BindInstance(*modalConfig);
}

}  // namespace Pevrane::Common
