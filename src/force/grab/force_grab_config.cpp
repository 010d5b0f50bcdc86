/*
 * Registers the grab's tuning fields by name, with the limits that the grab's arithmetic relies
 * on.
 */
#include "force/grab/force_grab_config.h"

#include "engine/scene/scene.h"

namespace Pevrane {

void ForceGrabConfig::Describe(Description<ForceGrabConfig>& type) {
    using Self = ForceGrabConfig;
    type.Field("isForceGrabEnabled", &Self::isForceGrabEnabled);
    type.Field("forceGrabTemplate", &Self::forceGrabTemplate).Required();
    type.Field("forceGrabVisualizationTemplate", &Self::forceGrabVisualizationTemplate);
    type.Field("grabDetectionDuration", &Self::grabDetectionDuration).AtLeast(0);
    type.Field("grabDisplacementSpeed", &Self::grabDisplacementSpeed).AtLeast(0);
    type.Field("pushAcceleration", &Self::pushAcceleration).AtLeast(0);
    // Used as the share in a Lerp at each step: 0 would leave the body where it is, 1 would put it
    // on its target at once.
    type.Field("displacementSmoothness", &Self::displacementSmoothness).Range(0, 1);
    type.Field("attractionAcceleration", &Self::attractionAcceleration).AtLeast(0);
    type.Field("attractionAccelerationForRagdoll", &Self::attractionAccelerationForRagdoll).AtLeast(0);
    // The length of the pull is clamped to this, so 0 means no pull at all, not an unlimited one.
    type.Field("attractionLimit", &Self::attractionLimit).AtLeast(0);
    type.Field("attractionLimitForRagdoll", &Self::attractionLimitForRagdoll).AtLeast(0);
    type.Field("grabRange", &Self::grabRange).AtLeast(0);
    type.Field("grabDetectLayer", &Self::grabDetectLayer);
    type.Field("grabbableLayer", &Self::grabbableLayer);
    type.Field("grabBlockLayer", &Self::grabBlockLayer);
    type.Field("grabRadius", &Self::grabRadius).AtLeast(0);
    type.Field("isGrabAxisXZ", &Self::isGrabAxisXZ);
    // Has no lower limit, unlike the distances round it: it is an offset and may be negative.
    type.Field("groundOffset", &Self::groundOffset);
    type.Field("isOuterForce", &Self::isOuterForce);
    type.Field("outerForceRadius", &Self::outerForceRadius).AtLeast(0);
    type.Field("outerForceAcceleration", &Self::outerForceAcceleration).AtLeast(0);
    type.Field("isForcePull", &Self::isForcePull);
    type.Field("pullOffset", &Self::pullOffset).AtLeast(0);
    type.Field("maxHandsGrabAngle", &Self::maxHandsGrabAngle).Range(0, 179);
    type.Field("isArcPush", &Self::isArcPush);
    type.Field("arcAngleFactor", &Self::arcAngleFactor);
    type.Field("isGrabAssist", &Self::isGrabAssist);
    // Squared: 25 stands for 5 metres.
    type.Field("minSqrDistanceToAssist", &Self::minSqrDistanceToAssist).AtLeast(0);
    // A cosine, hence the range: 0.5 allows 60 degrees to either side, and a larger value narrows
    // the cone.
    type.Field("assistDotThreshold", &Self::assistDotThreshold).Range(-1, 1);
}

}  // namespace Pevrane
