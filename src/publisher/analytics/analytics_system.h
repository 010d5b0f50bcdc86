#pragma once

#include "core/loop/injectable_feature.h"
#include "engine/inject/container.h"

namespace Pevrane {

/// Reports the start and the end of each level.
class AnalyticsSystem final : public InjectableFeature {
public:
    explicit AnalyticsSystem(Contexts& contexts);
};

class AnalyticsInstaller final : public Installer {
public:
    void InstallBindings(Container& container) override;
};

}  // namespace Pevrane
