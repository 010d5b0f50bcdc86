#pragma once

#include "core/entities/scene_object_entity.h"
#include "engine/physics/collider.h"
#include "player/player_config.h"

namespace Pevrane {

/// Whether the nearest link above the collider is the player's.
inline bool BelongsToPlayer(const Collider& collider) {
    return OrNobody(EntityOf(collider.Object())).isPlayer();
}

inline bool IsOnPlayerLayer(const Collider& collider, const PlayerConfig& config) {
    return config.playerDetectionLayers.Contains(collider.Object().GetLayer());
}

}  // namespace Pevrane
