#pragma once

#include "core/loop/injectable_feature.h"

namespace Pevrane {

/// Carries a turret's torn-off head beside the hands, where its gun fires for the player, and throws it at the enemies.
class ForceHoldSystem final : public InjectableFeature {
public:
    explicit ForceHoldSystem(Contexts& contexts);
};

}  // namespace Pevrane
