#pragma once

#include "core/loop/injectable_feature.h"

namespace Pevrane {

/// Shooters turn to the player, runners make for the player, and whoever is near enough punches.
class EnemyPursuitSystems final : public InjectableFeature {
public:
    explicit EnemyPursuitSystems(Contexts& contexts);
};

}  // namespace Pevrane
