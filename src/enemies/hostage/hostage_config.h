#pragma once

#include "core/entities/processors.h"

namespace Pevrane {

/// How an abductor carries out its threat.
class HostageConfig final : public Record {
public:
    static void Describe(Description<HostageConfig>& type);

    float hostageDeathForce = 0;         ///< metres per second squared, for one step, thrown to the hostage's left
    float sqrDistanceToKillHostage = 0;  ///< square metres: a player nearer than this is too late
};

class AddHostageComponent final : public FlagProcessor<&GameEntity::isHostage> {};

}  // namespace Pevrane
