#pragma once

#include "core/loop/injectable_feature.h"

namespace Pevrane {

/// Fills the coin safes as a level starts, and pays out what their impacts and falls knock out of them.
class ArmouredSafeSystems final : public InjectableFeature {
public:
    explicit ArmouredSafeSystems(Contexts& contexts);
};

}  // namespace Pevrane
