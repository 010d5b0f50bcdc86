#pragma once

#include "core/loop/injectable_feature.h"

namespace Pevrane {

/// Carries out the answer to a revive offer.
class ReviveSystem final : public InjectableFeature {
public:
    explicit ReviveSystem(Contexts& contexts);
};

}  // namespace Pevrane
