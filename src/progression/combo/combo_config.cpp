/*
 * Sets out the combo tuning and refuses thresholds that could not give each level a kill count of
 * its own.
 */
#include "progression/combo/combo_config.h"

namespace Pevrane {

void ComboConfig::Describe(Description<ComboConfig>& type) {
    type.Field("minEnemiesCount", &ComboConfig::minEnemiesCount);
    type.Field("maxTimeBetweenEnemies", &ComboConfig::maxTimeBetweenEnemies).AtLeast(0);
    type.Check([](const ComboConfig& config) {
        // With less_equal, equal neighbours also fail: {3, 3} is refused, {3, 5} passes. An empty
        // list passes both checks.
        if (!std::ranges::is_sorted(config.minEnemiesCount, std::less_equal<>())) {
            throw Error("minEnemiesCount must rise from one level to the next");
        }
        if (!config.minEnemiesCount.empty() && config.minEnemiesCount.front() < 1) {
            throw Error("minEnemiesCount must start at 1 or more");
        }
    });
}

}  // namespace Pevrane
