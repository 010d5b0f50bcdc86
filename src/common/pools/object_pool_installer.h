#pragma once

#include "common/pools/object_pool_service.h"
#include "engine/inject/container.h"

namespace Pevrane::Common {

/// Fills the pools as it is made.
class PrewarmService {
public:
    static void Describe(Description<PrewarmService>& type);

    PrewarmService(IObjectPoolService& poolService, const PrewarmConfig& config) { poolService.Prewarm(config); }
};

/// Needs a PrewarmConfig.
class ObjectPoolInstaller final : public Component, public Installer {
public:
    static void Describe(Description<ObjectPoolInstaller>& type);

    void InstallBindings(Container& container) override;

    Ref<Transform> objectPoolRoot;
};

}  // namespace Pevrane::Common
