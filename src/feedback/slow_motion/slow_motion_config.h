#pragma once

#include "engine/assets/record.h"
#include "generated/engine_names.h"

namespace Pevrane {

/// Which kill starts a slow motion.
enum class SlowMotionMode {
    LastKill,          ///< one that leaves no enemy aggressive
    ManyKills,         ///< one that makes a streak long enough
    LastAndManyKills,  ///< one that does both
};
void Describe(EnumDescription<SlowMotionMode>& type);

class SlowMotionConfig final : public Record {
public:
    static void Describe(Description<SlowMotionConfig>& type);

    bool isSlowMotionEnabled = false;
    SlowMotionMode slowMotionMode = SlowMotionMode::LastKill;
    float timeScale = 1;
    float slowMotionSmoothness = 1;  ///< the share of the way to the wanted time scale that one physics step goes
    float slowMotionDuration = 0;    ///< unscaled seconds
    float deathInterval = 0;         ///< unscaled seconds within which another kill continues a streak
    int deathThresholdToActivate = 0;
};

}  // namespace Pevrane
