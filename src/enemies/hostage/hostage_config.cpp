/*
 * Binds two hostage settings to their field names and holds both to zero or more.
 */
#include "enemies/hostage/hostage_config.h"

namespace Pevrane {

void HostageConfig::Describe(Description<HostageConfig>& type) {
    type.Field("hostageDeathForce", &HostageConfig::hostageDeathForce).AtLeast(0);
    type.Field("sqrDistanceToKillHostage", &HostageConfig::sqrDistanceToKillHostage).AtLeast(0);
}

}  // namespace Pevrane
