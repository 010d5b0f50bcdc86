#pragma once

#include "engine/math/vector.h"
#include "generated/engine_names.h"

namespace Pevrane {

namespace Common {
class IObjectPoolService;
}
struct CollectibleCoinConfig;

/// What one big coin is worth. Throws when its template says nothing of that.
int BigCoinValue(const CollectibleCoinConfig& config);

/// Scatters `coins` in a ring from the point, the first toward the player, in as few big coins as there can be and the
/// rest in small ones.
void BurstCoins(Common::IObjectPoolService& pool, const CollectibleCoinConfig& config, int coins, Vector3 point,
                Vector3 player);

}  // namespace Pevrane
