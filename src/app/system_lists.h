#pragma once

#include "core/loop/injectable_feature.h"

namespace Pevrane {

/// What runs in every physics step. The order is behaviour: an earlier system sees a later one's changes a step late.
class FixedStepSystems final : public InjectableFeature {
public:
    static void Describe(Description<FixedStepSystems>& type);

    explicit FixedStepSystems(Contexts& contexts);
};

/// What runs in every frame, paused or not.
class VariableStepSystems final : public InjectableFeature {
public:
    static void Describe(Description<VariableStepSystems>& type);

    explicit VariableStepSystems(Contexts& contexts);
};

}  // namespace Pevrane
