#pragma once

#include "core/loop/injectable_feature.h"
#include "engine/inject/container.h"

namespace Pevrane {

/// Asks for ads where the game has a place for them, and publishes whether a rewarded video is ready.
class AdsSystem final : public InjectableFeature {
public:
    explicit AdsSystem(Contexts& contexts);
};

class AdsInstaller final : public Installer {
public:
    void InstallBindings(Container& container) override;
};

}  // namespace Pevrane
