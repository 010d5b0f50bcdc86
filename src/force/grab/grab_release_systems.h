#pragma once

#include "core/loop/injectable_feature.h"

namespace Pevrane {

/// Ends a grab when the finger lifts: what resists is dropped, and the rest is thrown.
class GrabReleaseSystems final : public InjectableFeature {
public:
    explicit GrabReleaseSystems(Contexts& contexts);
};

}  // namespace Pevrane
