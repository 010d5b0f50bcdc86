/*
 * Validates the payout settings of the coin safes and turns an impact's squared speed into coins.
 * The checks keep a starting amount available to draw and the speed bounds in order, which the
 * interpolation relies on.
 */
#include "level_objects/safes/armoured_safe_config.h"

namespace Pevrane {

void ArmouredSafeConfig::Describe(Description<ArmouredSafeConfig>& type) {
    type.Field("isResourceCollectible", &ArmouredSafeConfig::isResourceCollectible);
    type.Field("speedRangeSqr", &ArmouredSafeConfig::speedRangeSqr).AtLeast(0);
    type.Field("maxRewardFraction", &ArmouredSafeConfig::maxRewardFraction).Range(0, 1);
    type.Field("coinRewards", &ArmouredSafeConfig::coinRewards).Required();
    type.Check([](const ArmouredSafeConfig& config) {
        if (config.coinRewards.empty()) throw Error("coinRewards: a safe needs at least one amount to start with");
        if (std::ranges::any_of(config.coinRewards, [](int coins) { return coins < 0; })) {
            throw Error("coinRewards: a safe cannot start with fewer than 0 coins");
        }
        if (config.speedRangeSqr.y < config.speedRangeSqr.x) {
            throw Error("speedRangeSqr: the full reward's speed is below the first coin's");
        }
    });
}

int ArmouredSafeConfig::RewardFor(float speedSqr, int initial, int left) const {
    const float low = speedRangeSqr.x;
    const float high = speedRangeSqr.y;
    if (speedSqr < low) return 0;
    // Equal bounds make a step: any impact that pays at all pays in full.
    const float t = high > low ? std::clamp((speedSqr - low) / (high - low), 0.0f, 1.0f) : 1.0f;
    // With bounds 4 and 16, a fraction of 0.5 and 20 starting coins, a squared speed of 10 gives t
    // = 0.5 and ceil(1 + 0.5 * 9) = 6 coins.
    const auto reward = static_cast<int>(std::ceil(1 + t * (maxRewardFraction * static_cast<float>(initial) - 1)));
    // With 4 coins left, those 6 become 4.
    return std::min(reward, left);
}

}  // namespace Pevrane
