#pragma once

#include "core/loop/injectable_feature.h"

namespace Pevrane {

/// The player's death, movement and progress.
class PlayerFixedSystems final : public InjectableFeature {
public:
    explicit PlayerFixedSystems(Contexts& contexts);
};

}  // namespace Pevrane
