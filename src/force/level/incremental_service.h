#pragma once

#include "engine/inject/container.h"
#include "generated/engine_names.h"

class Contexts;

namespace Pevrane {

class IncrementalConfig;
namespace Common {
class IStorageService;
}

/// The force level, which is bought with coins and remembered between runs. The first level is 0.
class IncrementalService {
public:
    static void Describe(Description<IncrementalService>& type);

    int GetForceLevel() const;
    void IncrementForceLevel();
    void SetForceLevel(int lvl);

    /// Coins for the step up from the present level.
    int GetPrice() const { return GetPrice(GetForceLevel()); }
    int GetPrice(int level) const { return CalculatePriceWithMultiplier(level); }
    /// Stops at the largest int.
    int CalculatePriceWithMultiplier(int level) const;

private:
    Contexts* _contexts = nullptr;
    Common::IStorageService* _storageService = nullptr;
    const IncrementalConfig* _incrementalConfig = nullptr;
};

class IncrementalInstaller final : public Installer {
public:
    void InstallBindings(Container& container) override { container.Bind<IncrementalService>().AtOnce(); }
};

}  // namespace Pevrane
