#pragma once

#include "core/loop/injectable_feature.h"

namespace Pevrane {

/// What abductors do: they free their hostages when they fall, and kill them when the player comes too late.
class AbductorSystems final : public InjectableFeature {
public:
    explicit AbductorSystems(Contexts& contexts);
};

/// Tells each freed hostage whether the fight about it is over.
class HostageSystems final : public InjectableFeature {
public:
    explicit HostageSystems(Contexts& contexts);
};

}  // namespace Pevrane
