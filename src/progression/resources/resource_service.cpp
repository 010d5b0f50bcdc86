/*
 * Holds the arithmetic and access for the player's wallet, which lives in the meta context and not
 * in the service. Adding, spending and the console commands all end in one Add, which clamps the
 * sum and replaces the component so that reactions such as saving see the change. The wallet
 * component must exist before any of this is called.
 */
#include "progression/resources/resource_service.h"

#include <limits>

#include "engine/console/debug_console.h"

namespace Pevrane {
namespace {

int Clamped(std::int64_t amount) {
    return static_cast<int>(
        std::clamp<std::int64_t>(amount, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

class ResourceConsoleCommands final : public Referable {
public:
    static void Describe(Description<ResourceConsoleCommands>& type) {
        type.Constructor<ResourceService&, DebugConsole&>();
    }

    ResourceConsoleCommands(ResourceService& resourceService, DebugConsole& console)
        : _resourceService(resourceService) {
        console.Add("AddCoins", this, &ResourceConsoleCommands::AddCoins, {"amount"});
        console.Add("AddGems", this, &ResourceConsoleCommands::AddGems, {"amount"});
        console.Add("AddKeys", this, &ResourceConsoleCommands::AddKeys, {"amount"});
    }

private:
    void AddCoins(int amount) { _resourceService.Add(ResourceType::Coin, amount); }
    void AddGems(int amount) { _resourceService.Add(ResourceType::Gem, amount); }
    void AddKeys(int amount) { _resourceService.Add(ResourceType::Key, amount); }

    ResourceService& _resourceService;
};

}  // namespace

// The key contains the enumerator's name, so renaming a currency would lose touch with amounts
// already stored.
std::string StoredResourceKey(ResourceType type) {
    return fmt::format("{}.{}", "pvn.resource", EnumName(type));
}

ResourceAmounts NoResources() {
    ResourceAmounts amounts;
    // Each currency gets an entry, because the purse is later read with at(), which fails on a
    // missing key.
    for (const ResourceType type : resourceTypes) amounts[type] = 0;
    return amounts;
}

int AddAmounts(int amount, int more) {
    // Widened before adding, so the sum cannot overflow before it is clamped.
    return Clamped(std::int64_t{amount} + more);
}

void ResourceService::Describe(Description<ResourceService>& type) {
    type.Constructor<Contexts&>();
}

int ResourceService::GetAmount(ResourceType type) const {
    return _contexts.meta.storedResources().values.at(type);
}

void ResourceService::Add(ResourceType type, int amount) {
    ResourceAmounts& wallet = _contexts.meta.storedResources().values;
    wallet.at(type) = AddAmounts(wallet.at(type), amount);
    // The reference above has already changed the values in place; replacing the component is what
    // announces it.
    _contexts.meta.ReplaceStoredResources(wallet);
}

void ResourceService::Substract(ResourceType type, int amount) {
    // Negated in 64 bits, since the lowest int has no positive counterpart: it becomes 2147483648,
    // clamped to 2147483647.
    Add(type, Clamped(-std::int64_t{amount}));
}

bool ResourceService::TryPurchase(Resource price) {
    // A price equal to the balance is paid and leaves 0; a refusal changes nothing.
    if (GetAmount(price.resourceType) < price.amount) return false;
    Substract(price);
    return true;
}

void ResourceInstaller::InstallBindings(Container& container) {
    container.Bind<ResourceService>();
    // Nothing here asks for the commands, so they are made at once; their constructor is what adds
    // them to the console.
    container.Bind<ResourceConsoleCommands>().AtOnce();
}

}  // namespace Pevrane
