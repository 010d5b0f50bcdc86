/*
 * Binds the preferences storage together with a system that saves it when the application quits or
 * pauses.
 */
#include "common/storage/storage_installer.h"

#include "common/storage/preferences_storage.h"

namespace Pevrane::Common {

void AutoSaveSystem::Describe(Description<AutoSaveSystem>& type) {
    type.Constructor<IApplicationEventService&, IStorageService&>();
}

AutoSaveSystem::AutoSaveSystem(IApplicationEventService& appEventService, IStorageService& storageService)
    : _storageService(storageService) {
    appEventService.ApplicationQuit().Add(this, &AutoSaveSystem::OnQuit);
    appEventService.ApplicationPause().Add(this, &AutoSaveSystem::OnPause);
}

void AutoSaveSystem::OnQuit() {
    _storageService.SaveImmiediate();
}

void AutoSaveSystem::OnPause(bool paused) {
    // The event also comes with false, on resuming, when there is nothing to save.
    if (paused) _storageService.SaveImmiediate();
}

void StorageInstaller::InstallBindings(Container& container) {
    container.Bind<IStorageService>().To<PreferencesStorage>().AtOnce();
    // This object works only through the subscriptions made in its constructor, so it must not
    // wait for somebody to request it.
    container.Bind<AutoSaveSystem>().AtOnce();
}

}  // namespace Pevrane::Common
