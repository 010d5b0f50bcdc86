#pragma once

#include "common/lifecycle/application_events.h"
#include "common/storage/storage_service.h"

namespace Pevrane::Common {

/// Saves when the application quits or goes to the background, from where it may never return.
class AutoSaveSystem final : public Referable {
public:
    static void Describe(Description<AutoSaveSystem>& type);

    AutoSaveSystem(IApplicationEventService& appEventService, IStorageService& storageService);

private:
    void OnQuit();
    void OnPause(bool paused);

    IStorageService& _storageService;
};

/// Binds a storage of the container's own. Needs an IApplicationEventService.
class StorageInstaller final : public Installer {
public:
    void InstallBindings(Container& container) override;
};

}  // namespace Pevrane::Common
