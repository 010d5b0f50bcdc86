/*
 * Splits a sum of coins into big and small ones, takes them from the pool and pushes them outward
 * in a ring. The split rests on the worth read from the big coin's template.
 */
#include "progression/collectibles/coin_burst.h"

#include "common/pools/object_pool_service.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/scene.h"
#include "progression/collectibles/collectible_config.h"
#include "progression/resources/resource_linkers.h"

namespace Pevrane {

int BigCoinValue(const CollectibleCoinConfig& config) {
    const auto* worth = config.bigCoinTemplate->Root().Find<AddResourceComponent>();
    if (!worth) {
        throw Error("the big coin '{}' has no AddResourceComponent to say what it is worth",
                    config.bigCoinTemplate->Name());
    }
    return worth->resource.amount;
}

void BurstCoins(Common::IObjectPoolService& pool, const CollectibleCoinConfig& config, int coins, Vector3 point,
                Vector3 player) {
    const int value = BigCoinValue(config);
    // With a big coin worth 10, 23 coins become 2 big and 3 small. A worth of zero or less would
    // break the division, so everything then goes out as small coins.
    const int big = value > 0 ? coins / value : 0;
    const int small = value > 0 ? coins % value : coins;
    // Also keeps the division of the circle below from dividing by zero.
    if (big + small == 0) return;

    const Vector3 toPlayer = player - point;
    const Vector3 along = Normalized(Vector3(toPlayer.x, 2 * toPlayer.y, toPlayer.z));
    // Normalizing after the rise is added means the rise only tilts the push and its strength
    // stays the same.
    const Vector3 force = Normalized(along + Axis::up * config.coinBurstRise) * config.coinBurstAcceleration;
    const int step = 360 / (big + small);
    for (int k = 0; k < big + small; ++k) {
        Template& original = *(k < big ? config.bigCoinTemplate : config.smallCoinTemplate);
        SceneObject& coin = pool.Create(original, point);
        auto& body = coin.Get<Rigidbody>();
        body.SetPosition(point);
        // Attraction leaves coins kinematic, and a reused one would ignore the force.
        body.SetKinematic(false);
        body.AddForce(AngleAxis(static_cast<float>(k * step), Axis::up) * force, ForceMode::Acceleration);
    }
}

}  // namespace Pevrane
