#pragma once

#include "core/combat/owner.h"
#include "engine/navigation/nav_agent.h"
#include "engine/physics/rigidbody.h"

namespace Pevrane {

/// Null for an enemy that belongs to none.
inline Ref<GameEntity> GroupOf(const GameEntity& enemy) {
    return enemy.hasEnemyGroupId() ? EntityBehind(enemy.enemyGroupId().value) : nullptr;
}

/// Does nothing to an enemy without an agent.
inline void SetWalking(const GameEntity& enemy, bool walking) {
    if (enemy.hasNavAgent()) enemy.navAgent().instance->SetEnabled(walking);
}

inline Vector3 BodyPosition(const GameEntity& entity) {
    return entity.rigidBody().value->Position();
}

}  // namespace Pevrane
