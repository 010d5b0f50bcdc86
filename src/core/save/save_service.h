/*
 * Binds a service that announces a finished cloud save sync through the Meta context.
 */
#pragma once

#include "engine/inject/container.h"
#include "generated/contexts.h"

namespace Pevrane {

class SaveService {
public:
    static void Describe(Description<SaveService>& type) { type.Constructor<Contexts&>(); }

    explicit SaveService(Contexts& contexts) : _contexts(contexts) {}

    // Creates a new entity on each call instead of setting a flag on a shared one.
    void SetCloudSaveComplete() { _contexts.meta.CreateEntity().flagCloudSaveSyncCompleted(true); }

private:
    Contexts& _contexts;
};

class SaveInstaller final : public Installer {
public:
    void InstallBindings(Container& container) override { container.Bind<SaveService>(); }
};

}  // namespace Pevrane
