#pragma once

#include "core/loop/injectable_feature.h"

namespace Pevrane {

/// Turns a stroke into a corridor and pushes what is in it, all in the step in which the stroke arrives.
class ForceSwipeSystems final : public InjectableFeature {
public:
    explicit ForceSwipeSystems(Contexts& contexts);
};

}  // namespace Pevrane
