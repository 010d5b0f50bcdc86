/*
 * Declares the feature that groups the systems for loading and finishing levels.
 */
#pragma once

#include "core/loop/injectable_feature.h"

namespace Pevrane {

class LevelSystems final : public InjectableFeature {
public:
    explicit LevelSystems(Contexts& contexts);
};

}  // namespace Pevrane
