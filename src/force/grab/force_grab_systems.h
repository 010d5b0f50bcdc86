#pragma once

#include "core/loop/injectable_feature.h"

namespace Pevrane {

/// Lifts what is round a resting finger, drags the cluster after it, and throws it when the finger goes.
class ForceGrabSystems final : public InjectableFeature {
public:
    explicit ForceGrabSystems(Contexts& contexts);
};

}  // namespace Pevrane
