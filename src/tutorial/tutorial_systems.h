#pragma once

#include "core/loop/injectable_feature.h"

namespace Pevrane {

/// Moves the tutorial on when the player does what a step teaches, and fills the frenzy charge for its step.
class TutorialSystems final : public InjectableFeature {
public:
    explicit TutorialSystems(Contexts& contexts);
};

}  // namespace Pevrane
