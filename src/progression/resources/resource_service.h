#pragma once

#include "engine/inject/container.h"
#include "generated/contexts.h"

namespace Pevrane {

/// Every currency, in the order of the enumeration.
inline constexpr std::array resourceTypes{ResourceType::Coin, ResourceType::Key, ResourceType::Gem};

/// "pvn.resource.Coin": where the wallet keeps a currency between runs.
std::string StoredResourceKey(ResourceType type);

/// Each currency at 0.
ResourceAmounts NoResources();

/// The sum, held at the ends of int where it would run past them.
int AddAmounts(int amount, int more);

/// The wallet: what the player has banked, which is all that spending reads and changes.
class ResourceService {
public:
    static void Describe(Description<ResourceService>& type);

    explicit ResourceService(Contexts& contexts) : _contexts(contexts) {}

    int GetAmount(ResourceType type) const;
    bool HasAmount(ResourceType type, int amount) const { return GetAmount(type) >= amount; }
    bool HasAmount(Resource resource) const { return HasAmount(resource.resourceType, resource.amount); }

    /// Of any sign: the wallet may go below 0, but it stops at the ends of int.
    void Add(ResourceType type, int amount);
    void Add(Resource resource) { Add(resource.resourceType, resource.amount); }
    /// Checks nothing; `TryPurchase` does.
    void Substract(ResourceType type, int amount);
    void Substract(Resource resource) { Substract(resource.resourceType, resource.amount); }

    /// Pays the price when the wallet holds it. False when it does not.
    bool TryPurchase(Resource price);
    bool TryPurchase(ResourceType type, int amount) { return TryPurchase(Resource{type, amount}); }

private:
    Contexts& _contexts;
};

class ResourceInstaller final : public Installer {
public:
    void InstallBindings(Container& container) override;
};

}  // namespace Pevrane
