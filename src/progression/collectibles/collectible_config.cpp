/*
 * Binds the collectible settings to their field names and sets the limits that the coin and key
 * systems count on.
 */
#include "progression/collectibles/collectible_config.h"

#include "engine/scene/scene.h"

namespace Pevrane {

void CollectibleCoinConfig::Describe(Description<CollectibleCoinConfig>& type) {
    type.Field("isBurstCoinInLevel", &CollectibleCoinConfig::isBurstCoinInLevel);
    type.Field("smallCoinTemplate", &CollectibleCoinConfig::smallCoinTemplate).Required();
    type.Field("bigCoinTemplate", &CollectibleCoinConfig::bigCoinTemplate).Required();
    // Compared strictly with a squared distance, so 0 attracts nothing.
    type.Field("attractableDistanceToPlayerSqr", &CollectibleCoinConfig::attractableDistanceToPlayerSqr).AtLeast(0);
    type.Field("attractionSpeed", &CollectibleCoinConfig::attractionSpeed).AtLeast(0);
    type.Field("coinBurstAcceleration", &CollectibleCoinConfig::coinBurstAcceleration).AtLeast(0);
    type.Field("coinBurstRise", &CollectibleCoinConfig::coinBurstRise).AtLeast(0);
    // At 0 the level's budget starts empty and no burst takes place.
    type.Field("coinsPerLevel", &CollectibleCoinConfig::coinsPerLevel).AtLeast(0);
    // A fraction of at most 1 keeps the largest single burst within the level's whole budget.
    type.Field("maxCoinInObjectFraction", &CollectibleCoinConfig::maxCoinInObjectFraction).Range(0, 1);
    type.Field("enemiesDropCoins", &CollectibleCoinConfig::enemiesDropCoins);
    type.Field("obstaclesDropCoins", &CollectibleCoinConfig::obstaclesDropCoins);
}

void CollectibleConfig::Describe(Description<CollectibleConfig>& type) {
    type.Field("pickupsEnabled", &CollectibleConfig::pickupsEnabled);
    type.Field("persistentCollectibles", &CollectibleConfig::persistentCollectibles);
    // 0 is a valid setting that EnableKeySystem handles apart from the remainder it otherwise
    // takes.
    type.Field("numLevelsForKeys", &CollectibleConfig::numLevelsForKeys).AtLeast(0);
    type.Field("presentValue", &CollectibleConfig::presentValue);
    type.Field("collectibleCoinConfig", &CollectibleConfig::collectibleCoinConfig);
}

}  // namespace Pevrane
