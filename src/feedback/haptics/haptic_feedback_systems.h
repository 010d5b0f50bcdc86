#pragma once

#include "core/loop/injectable_feature.h"

namespace Pevrane {

/// Feels what happens in the fight: swipes, knocks, grabs, frenzies and blasts.
class HapticFeedbackFixedStepSystem final : public InjectableFeature {
public:
    explicit HapticFeedbackFixedStepSystem(Contexts& contexts);
};

/// Reads the player's switch and feels the end of a level.
class HapticFeedbackVariableStepSystem final : public InjectableFeature {
public:
    explicit HapticFeedbackVariableStepSystem(Contexts& contexts);
};

}  // namespace Pevrane
