#pragma once

#include "core/entities/scene_object_entity.h"

namespace Pevrane {

/// Null when the link or its entity is gone.
inline Ref<GameEntity> EntityBehind(const Ref<SceneObjectEntity>& link) {
    return link ? link->Entity() : nullptr;
}

/// The enemy that a gun, a bullet or a part belongs to. When there is none, or it is gone, an entity that is not
/// enabled and has no components.
inline GameEntity& OwnerOf(const GameEntity& part) {
    return OrNobody(part.hasEnemyId() ? EntityBehind(part.enemyId().value) : nullptr);
}

}  // namespace Pevrane
