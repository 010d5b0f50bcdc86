#pragma once

#include "core/loop/injectable_feature.h"

namespace Pevrane {

/// Steps the physics, and switches off what has fallen out of the level.
class PhysicsSystem final : public InjectableFeature {
public:
    explicit PhysicsSystem(Contexts& contexts);
};

/// Keeps the world's gravity off while the level has a NoGravity entity.
class NoGravitySystems final : public InjectableFeature {
public:
    explicit NoGravitySystems(Contexts& contexts);
};

}  // namespace Pevrane
