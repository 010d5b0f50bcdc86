#pragma once

#include "core/loop/injectable_feature.h"

namespace Pevrane {

/// Loads and stores the wallet, fills the round's purse with what is collected and with the reward for a win, and pays
/// the purse into the wallet when the level is won.
class ResourceSystems final : public InjectableFeature {
public:
    explicit ResourceSystems(Contexts& contexts);
};

}  // namespace Pevrane
