#pragma once

#include "core/loop/injectable_feature.h"

namespace Pevrane {

/// Lets enemies stop walking round a prop once it has been set moving.
class ObstacleSystems final : public InjectableFeature {
public:
    explicit ObstacleSystems(Contexts& contexts);
};

}  // namespace Pevrane
