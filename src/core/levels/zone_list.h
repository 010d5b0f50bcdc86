#pragma once

#include "engine/assets/record.h"
#include "engine/inject/container.h"
#include "generated/engine_names.h"

namespace Pevrane {

class LevelConfig final : public Record {
public:
    static void Describe(Description<LevelConfig>& type);

    std::string sceneName;  ///< the path of the level's scene
};

class ZoneConfig final : public Record {
public:
    static void Describe(Description<ZoneConfig>& type);

    std::vector<Ref<LevelConfig>> levels;
};

/// Every level, in the order of play. The container that lists it among its installers has it bound.
class ZoneList final : public Record, public Installer {
public:
    static void Describe(Description<ZoneList>& type);

    void InstallBindings(Container& container) override { container.BindInstance(*this); }

    /// The index in `zones` of the zone that a zone number stands for, which past the last zone loops.
    int IndexOf(int zoneNumber) const;

    std::vector<Ref<ZoneConfig>> zones;
    int loopAgainFrom = 0;    ///< the zone that follows the last one
    bool loopRandom = false;  ///< shuffles the levels of a zone that is played again
};

}  // namespace Pevrane
