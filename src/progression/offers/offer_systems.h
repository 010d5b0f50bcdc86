#pragma once

#include "core/loop/injectable_feature.h"

namespace Pevrane {

/// Chooses what the win screen offers, as the game ends and before the level's earnings are banked.
class OfferSystems final : public InjectableFeature {
public:
    explicit OfferSystems(Contexts& contexts);
};

}  // namespace Pevrane
