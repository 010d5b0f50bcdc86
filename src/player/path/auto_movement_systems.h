#pragma once

#include "core/loop/injectable_feature.h"

namespace Pevrane {

/// Stops, starts and hurries the player along the level's path, by the time scale of its tween alone.
class AutoMovementSystems final : public InjectableFeature {
public:
    explicit AutoMovementSystems(Contexts& contexts);
};

}  // namespace Pevrane
