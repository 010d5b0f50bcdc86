/*
 * Declares the fields of the player's tuning, each under a name and many with a lower bound.
 * PlayerConfig holds the other two structs as fields, and their own descriptions set the bounds
 * inside them. The quoted names are separate from the members, so renaming a member alone leaves
 * its field's name as it was.
 */
#include "player/player_config.h"

namespace Pevrane {

void ReviveConfig::Describe(Description<ReviveConfig>& type) {
    type.Field("maxUsesPerLevel", &ReviveConfig::maxUsesPerLevel).AtLeast(0);
    type.Field("frenzyAfterRevive", &ReviveConfig::frenzyAfterRevive);
    type.Field("immuneTime", &ReviveConfig::immuneTime).AtLeast(0);
}

void AutoMovementConfig::Describe(Description<AutoMovementConfig>& type) {
    type.Field("isAutoMovement", &AutoMovementConfig::isAutoMovement);
    type.Field("hitStopDuration", &AutoMovementConfig::hitStopDuration).AtLeast(0);
    type.Field("enemyBehindStopDuration", &AutoMovementConfig::enemyBehindStopDuration).AtLeast(0);
    type.Field("reviveMovementDelay", &AutoMovementConfig::reviveMovementDelay).AtLeast(0);
    type.Field("sweptLayers", &AutoMovementConfig::sweptLayers);
    type.Field("sweepDistance", &AutoMovementConfig::sweepDistance).AtLeast(0);
    type.Field("sweepRadius", &AutoMovementConfig::sweepRadius).AtLeast(0);
    type.Field("sweepSpeed", &AutoMovementConfig::sweepSpeed).AtLeast(0);
}

void PlayerConfig::Describe(Description<PlayerConfig>& type) {
    type.Field("isPlayerImmortal", &PlayerConfig::isPlayerImmortal);
    type.Field("hasHealth", &PlayerConfig::hasHealth);
    // Zero is ruled out here, while the other bounds allow it, and the bound does not depend on
    // hasHealth.
    type.Field("health", &PlayerConfig::health).Above(0);
    type.Field("healthRestoreAcceleration", &PlayerConfig::healthRestoreAcceleration);
    type.Field("maxHitsToPerfect", &PlayerConfig::maxHitsToPerfect).AtLeast(0);
    type.Field("revive", &PlayerConfig::revive);
    type.Field("playerDetectionLayers", &PlayerConfig::playerDetectionLayers);
    type.Field("characterSpeed", &PlayerConfig::characterSpeed).AtLeast(0);
    // The fall is this value times straight down, so a negative one would lift the player.
    type.Field("playerGravity", &PlayerConfig::playerGravity).AtLeast(0);
    type.Field("autoMovementConfig", &PlayerConfig::autoMovementConfig);
}

}  // namespace Pevrane
