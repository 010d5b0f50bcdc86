/*
 * Declares the feature that groups the pointer and aim assist systems.
 */
#pragma once

#include "core/loop/injectable_feature.h"

namespace Pevrane {

class InputSystems final : public InjectableFeature {
public:
    explicit InputSystems(Contexts& contexts);
};

}  // namespace Pevrane
