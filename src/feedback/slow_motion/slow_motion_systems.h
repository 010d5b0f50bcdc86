/*
 * Declares a final feature that is built from the game's contexts.
 */
#pragma once

#include "core/loop/injectable_feature.h"

namespace Pevrane {

class SlowMotionSystems final : public InjectableFeature {
public:
    explicit SlowMotionSystems(Contexts& contexts);
};

}  // namespace Pevrane
