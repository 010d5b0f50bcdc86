#pragma once

#include "core/loop/injectable_feature.h"

namespace Pevrane {

/// A group wakes, its enemies follow after the group's delay, and each attacks once the player is near enough.
class EnemyWakeSystems final : public InjectableFeature {
public:
    explicit EnemyWakeSystems(Contexts& contexts);
};

}  // namespace Pevrane
