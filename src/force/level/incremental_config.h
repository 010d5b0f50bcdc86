#pragma once

#include "engine/assets/record.h"
#include "generated/engine_names.h"

namespace Pevrane {

class Signal;

/// What a level pays and what the next force level costs, in coins.
class IncrementalConfig final : public Record {
public:
    static void Describe(Description<IncrementalConfig>& type);

    int endLevelFixedReward = 0;
    int endLevelBossFixedReward = 0;
    int basePrice = 0;          ///< of the first upgrade
    float priceMultiplier = 1;  ///< from each upgrade to the next
    Ref<Signal> forceUpgraded;  ///< raised when one is bought
};

}  // namespace Pevrane
