#pragma once

#include "engine/assets/record.h"
#include "engine/math/vector.h"
#include "generated/engine_names.h"

namespace Pevrane {

/// What the heavy coin safes hold and how they pay it out when they are knocked about.
class ArmouredSafeConfig final : public Record {
public:
    static void Describe(Description<ArmouredSafeConfig>& type);

    /// The coins of an impact for so hard a knock at `speedRangeSqr`, from one at the low end to `maxRewardFraction`
    /// of the starting coins at the high end; never more than are left.
    int RewardFor(float speedSqr, int initial, int left) const;

    bool isResourceCollectible = false;  ///< coins fly out to be picked up; otherwise they go straight into the purse
    Vector2 speedRangeSqr;         ///< (m/s)²: the impact at which a safe starts to pay, and that of its best pay
    float maxRewardFraction = 0;   ///< of the starting coins, paid by one impact at the top of the range
    std::vector<int> coinRewards;  ///< the starting coins, one of which each safe draws
};

}  // namespace Pevrane
