#pragma once

#include "core/loop/injectable_feature.h"

namespace Pevrane {

/// Charges the frenzy, and sets it off on request.
class FrenzySystem final : public InjectableFeature {
public:
    explicit FrenzySystem(Contexts& contexts);
};

}  // namespace Pevrane
