#pragma once

#include "engine/assets/record.h"
#include "generated/engine_names.h"

namespace Pevrane {

/// The coins that hit props and dead enemies burst out of, and those that fly to the player.
struct CollectibleCoinConfig {
    static void Describe(Description<CollectibleCoinConfig>& type);

    bool isBurstCoinInLevel = false;
    Ref<Template> smallCoinTemplate;           ///< worth one coin
    Ref<Template> bigCoinTemplate;             ///< its AddResourceComponent says what it is worth
    float attractableDistanceToPlayerSqr = 0;  ///< square metres, from the player's feet
    float attractionSpeed = 0;                 ///< metres per second
    float coinBurstAcceleration = 0;           ///< metres per second squared, for one physics step
    float coinBurstRise = 0;                   ///< how far up a burst goes, against 1 for the way along the ground
    int coinsPerLevel = 0;                     ///< for bursts
    float maxCoinInObjectFraction = 0;         ///< of `coinsPerLevel`: the most that one burst holds
    bool enemiesDropCoins = false;
    bool obstaclesDropCoins = false;
};

/// Pick-ups and the coins that bursts scatter.
class CollectibleConfig final : public Record {
public:
    static void Describe(Description<CollectibleConfig>& type);

    bool pickupsEnabled = true;  ///< read by nothing
    /// Whether a pick-up once taken stays gone when its level is played again. Only pick-ups that carry the place
    /// they started at are remembered, and none does: a level lost and played again has its coins back.
    bool persistentCollectibles = true;
    int numLevelsForKeys = 0;  ///< keys lie out in every this many levels; 0 is the first level only
    int presentValue = 0;      ///< read by nothing
    CollectibleCoinConfig collectibleCoinConfig;
};

}  // namespace Pevrane
