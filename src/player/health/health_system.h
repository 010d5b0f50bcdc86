#pragma once

#include "core/loop/injectable_feature.h"

namespace Pevrane {

/// Damage from punches and projectiles, healing, death or a revive at zero health, and whether a level was perfect.
class HealthSystem final : public InjectableFeature {
public:
    explicit HealthSystem(Contexts& contexts);
};

}  // namespace Pevrane
