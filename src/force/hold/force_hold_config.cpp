/*
 * Ties the hold's settings to named fields of its record and bounds the numeric ones.
 */
#include "force/hold/force_hold_config.h"

#include "engine/scene/scene.h"

namespace Pevrane {

void ForceHoldConfig::Describe(Description<ForceHoldConfig>& type) {
    using Self = ForceHoldConfig;
    // Zero is excluded because MoveHoldObjectsSystem multiplies by the speed to get its reach, and
    // held things would never near the anchor.
    type.Field("attractionSpeed", &Self::attractionSpeed).Above(0);
    type.Field("minHoldSqrDistance", &Self::minHoldSqrDistance).AtLeast(0);
    type.Field("pushAcceleration", &Self::pushAcceleration).AtLeast(0);
    type.Field("forceHoldVisualizationTemplate", &Self::forceHoldVisualizationTemplate);
    type.Field("handsRotationMaxAngles", &Self::handsRotationMaxAngles).Range(0, 179);
    type.Field("handsRotationSpeed", &Self::handsRotationSpeed).AtLeast(0);
    type.Field("holdAtInput", &Self::holdAtInput);
}

}  // namespace Pevrane
