#pragma once

#include "generated/contexts.h"

namespace Pevrane {

inline bool IsProjectile(const GameEntity& entity) {
    return entity.isBullet() || entity.hasRocket();
}

/// A bullet or a rocket that has not hit anything yet.
inline bool IsLiveProjectile(const GameEntity& entity) {
    return IsProjectile(entity) && !entity.isRicochet();
}

}  // namespace Pevrane
