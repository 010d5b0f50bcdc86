#pragma once

#include "generated/contexts.h"

namespace Pevrane {

/// Whether the checkpoint waits for enemy groups and none is left. A group that is gone counts as dead.
inline bool IsCleared(GameEntity& checkpoint) {
    return checkpoint.hasKillEnemyGroups() &&
           std::ranges::all_of(checkpoint.killEnemyGroups().instances,
                               [](const Ref<GameEntity>& group) { return !group || group->isDead(); });
}

/// The same, when there was at least one group to kill.
inline bool IsFightOver(GameEntity& checkpoint) {
    return IsCleared(checkpoint) && !checkpoint.killEnemyGroups().instances.empty();
}

}  // namespace Pevrane
