#pragma once

#include "engine/assets/record.h"
#include "engine/inject/container.h"
#include "generated/engine_names.h"

namespace Pevrane {

/// What the boot needs in order to load a level.
class BootInstaller final : public Record, public Installer {
public:
    void InstallBindings(Container& container) override;
};

/// The system lists and the services of every feature.
class CoreInstaller final : public Record, public Installer {
public:
    void InstallBindings(Container& container) override;

private:
    static void InstallFeatures(Container& container);
};

}  // namespace Pevrane
