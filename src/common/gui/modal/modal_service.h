#pragma once

#include "common/gui/modal/modal_window_params.h"
#include "engine/assets/record.h"
#include "engine/inject/container.h"

class Contexts;

namespace Pevrane::Common {

class ModalConfig;
class ModalWindow;

class IModalService {
public:
    virtual ~IModalService() = default;

    /// Covers the dialog that is on screen, which comes back when this one closes. Called by a button that closes its
    /// dialog, it takes that dialog's place instead.
    virtual void ShowModal(ModalWindowParams modalWindowParams) = 0;
    virtual void ShowModal(std::string header, std::string content) = 0;
    virtual void CloseAllModals() = 0;
    virtual void CloseLastModal() = 0;
};

/// Keeps a stack of dialogs and shows the top one in its one window.
class ModalService final : public Referable, public IModalService {
public:
    static void Describe(Description<ModalService>& type);

    ModalService(Contexts& contexts, const ModalConfig& modalConfig, Container& container);

    /// Makes the window below that object. Must come before the first dialog.
    void SetRoot(SceneObject& rootObject);

    void ShowModal(ModalWindowParams modalWindowParams) override;
    void ShowModal(std::string header, std::string content) override;
    void CloseAllModals() override;
    void CloseLastModal() override;

private:
    void ModalWindowClosed();

    Contexts& _contexts;
    const ModalConfig& _modalConfig;
    Container& _diContainer;
    Ref<ModalWindow> _modalWindow;
    std::vector<ModalWindowParams> _modalWindowParams;
};

/// Marks the object on a canvas below which dialogs appear.
class ModalWindowRoot final : public Behaviour {
public:
    static void Describe(Description<ModalWindowRoot>& type);

    void OnCreate() override { _modalService->SetRoot(Object()); }

private:
    ModalService* _modalService = nullptr;
};

/// Needs the Contexts.
class ModalInstaller final : public Record, public Installer {
public:
    static void Describe(Description<ModalInstaller>& type);

    void InstallBindings(Container& container) override;

    Ref<ModalConfig> modalConfig;
};

}  // namespace Pevrane::Common
