/*
 * Names the coin settings and the upgrade signal, and gives the numbers their lower bounds.
 */
#include "force/level/incremental_config.h"

#include "core/signals/signal.h"

namespace Pevrane {

void IncrementalConfig::Describe(Description<IncrementalConfig>& type) {
    type.Field("endLevelFixedReward", &IncrementalConfig::endLevelFixedReward).AtLeast(0);
    type.Field("endLevelBossFixedReward", &IncrementalConfig::endLevelBossFixedReward).AtLeast(0);
    type.Field("basePrice", &IncrementalConfig::basePrice).AtLeast(0);
    // Values under 1 are accepted and make each upgrade cheaper than the one before.
    type.Field("priceMultiplier", &IncrementalConfig::priceMultiplier).Above(0);
    type.Field("forceUpgraded", &IncrementalConfig::forceUpgraded);
}

}  // namespace Pevrane
