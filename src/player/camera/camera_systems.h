#pragma once

#include "core/loop/injectable_feature.h"

namespace Pevrane {

/// Decides when the active camera checkpoint counts as reached, and publishes the way to it.
class CameraSystems final : public InjectableFeature {
public:
    explicit CameraSystems(Contexts& contexts);
};

}  // namespace Pevrane
