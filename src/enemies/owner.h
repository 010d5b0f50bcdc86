#pragma once

#include "core/entities/scene_object_entity.h"

namespace Pevrane {

/// The enemy that a gun, a bullet or a part belongs to. When there is none, or it is gone, an entity that is not
/// enabled and has no components.
inline GameEntity& OwnerOf(const GameEntity& part) {
    const bool isOwned = part.hasEnemyId() && part.enemyId().value;
    return OrNobody(isOwned ? part.enemyId().value->Entity() : nullptr);
}

}  // namespace Pevrane
