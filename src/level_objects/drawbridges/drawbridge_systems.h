#pragma once

#include "core/loop/injectable_feature.h"

namespace Pevrane {

/// Opens a drawbridge when the player enters its trigger.
class DrawbridgeSystems final : public InjectableFeature {
public:
    explicit DrawbridgeSystems(Contexts& contexts);
};

}  // namespace Pevrane
