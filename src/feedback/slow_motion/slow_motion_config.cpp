/*
 * Describes the slow motion settings to the reflection layer, with the names of the modes and the
 * lower limits that the slow motion systems build on.
 */
#include "feedback/slow_motion/slow_motion_config.h"

namespace Pevrane {

void Describe(EnumDescription<SlowMotionMode>& type) {
    // Names are matched by position, so they keep the enumerators' order.
    type.Values({"LastKill", "ManyKills", "LastAndManyKills"});
}

void SlowMotionConfig::Describe(Description<SlowMotionConfig>& type) {
    type.Field("isSlowMotionEnabled", &SlowMotionConfig::isSlowMotionEnabled);
    type.Field("slowMotionMode", &SlowMotionConfig::slowMotionMode);
    // At 0 no physics step would come to end it.
    type.Field("timeScale", &SlowMotionConfig::timeScale).Above(0);
    type.Field("slowMotionSmoothness", &SlowMotionConfig::slowMotionSmoothness);
    type.Field("slowMotionDuration", &SlowMotionConfig::slowMotionDuration).AtLeast(0);
    type.Field("deathInterval", &SlowMotionConfig::deathInterval).AtLeast(0);
    // At 0 any streak is long enough.
    type.Field("deathThresholdToActivate", &SlowMotionConfig::deathThresholdToActivate).AtLeast(0);
}

}  // namespace Pevrane
