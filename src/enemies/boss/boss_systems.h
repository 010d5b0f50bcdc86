#pragma once

#include "core/loop/injectable_feature.h"

namespace Pevrane {

/// A boss shrugs off the blows that follow a hit, and its death may win the level.
class BossSystem final : public InjectableFeature {
public:
    explicit BossSystem(Contexts& contexts);
};

}  // namespace Pevrane
