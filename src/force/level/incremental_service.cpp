/*
 * Keeps the force level in storage and derives the price of an upgrade from it. The level is not
 * cached here: each read goes to the storage, and each write also raises a save request.
 */
#include "force/level/incremental_service.h"

#include <limits>

#include "common/storage/storage_service.h"
#include "force/level/incremental_config.h"
#include "generated/contexts.h"

namespace Pevrane {
namespace {

constexpr const char* forceLevelKey = "pvn.forceLevel";
constexpr int largestInt = std::numeric_limits<int>::max();

}  // namespace

void IncrementalService::Describe(Description<IncrementalService>& type) {
    type.Inject(&IncrementalService::_contexts);
    type.Inject(&IncrementalService::_storageService);
    type.Inject(&IncrementalService::_incrementalConfig);
}

int IncrementalService::GetForceLevel() const {
    return std::max(_storageService->GetInt(forceLevelKey), 0);
}

void IncrementalService::IncrementForceLevel() {
    // Capped before the addition, since adding 1 to the largest int would overflow.
    SetForceLevel(std::min(GetForceLevel(), largestInt - 1) + 1);
}

void IncrementalService::SetForceLevel(int lvl) {
    _storageService->SetInt(forceLevelKey, lvl);
    _contexts->meta.flagSaveRequest(true);
}

int IncrementalService::CalculatePriceWithMultiplier(int level) const {
    const int basePrice = _incrementalConfig->basePrice;
    // Besides keeping the base price exact at level 0, this stops a zero price from meeting an
    // infinite growth, whose product is not a number.
    if (level == 0 || basePrice == 0) return basePrice;
    // A base price of 100 and a multiplier of 1.5 give 225 at level 2.
    const float growth = std::pow(_incrementalConfig->priceMultiplier, static_cast<float>(level));
    const float price = growth * static_cast<float>(basePrice);
    // As a float the largest int rounds up to 2147483648, so the comparison must be strict for the
    // cast to fit.
    return price < static_cast<float>(largestInt) ? static_cast<int>(price) : largestInt;
}

}  // namespace Pevrane
