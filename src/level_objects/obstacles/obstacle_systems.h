#pragma once

#include "core/loop/injectable_feature.h"

namespace Pevrane {

/// Lets enemies stop walking round a prop once it has been set moving, and blows up the barrels that went off.
class ObstacleSystems final : public InjectableFeature {
public:
    explicit ObstacleSystems(Contexts& contexts);
};

}  // namespace Pevrane
