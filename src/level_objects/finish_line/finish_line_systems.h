#pragma once

#include "core/loop/injectable_feature.h"

namespace Pevrane {

/// Measures the level's length, and wins it when the player crosses the line.
class FinishLineSystems final : public InjectableFeature {
public:
    explicit FinishLineSystems(Contexts& contexts);
};

}  // namespace Pevrane
