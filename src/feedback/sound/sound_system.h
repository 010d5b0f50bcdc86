#pragma once

#include "core/loop/injectable_feature.h"
#include "engine/inject/container.h"

namespace Pevrane {

/// Turns what happens in the game into music and sounds.
class SoundSystem final : public InjectableFeature {
public:
    explicit SoundSystem(Contexts& contexts);
};

class SoundInstaller final : public Installer {
public:
    void InstallBindings(Container& container) override;
};

}  // namespace Pevrane
