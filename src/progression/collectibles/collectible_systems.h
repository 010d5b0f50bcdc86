#pragma once

#include "core/loop/injectable_feature.h"

namespace Pevrane {

/// Bursts coins out of hit props and dead enemies, draws what is near to the player, and collects what the player
/// touches and what falls out of the level.
class CollectibleSystems final : public InjectableFeature {
public:
    explicit CollectibleSystems(Contexts& contexts);
};

}  // namespace Pevrane
