#pragma once

#include "core/loop/injectable_feature.h"

namespace Pevrane {

/// Says when guns and turrets fire, flies and blows up rockets, and takes projectiles back to their pool.
class GunSystems final : public InjectableFeature {
public:
    explicit GunSystems(Contexts& contexts);
};

}  // namespace Pevrane
