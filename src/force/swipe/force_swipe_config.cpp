/*
 * Binds each tuning value of the swipe to a text name and sets limits on many of the numbers. The
 * names match the members' own. Some limits back rules that the swipe's code relies on without a
 * test of its own, such as a step above zero.
 */
#include "force/swipe/force_swipe_config.h"

#include "engine/scene/scene.h"

namespace Pevrane {

void ForceSwipeConfig::Describe(Description<ForceSwipeConfig>& type) {
    using Self = ForceSwipeConfig;
    type.Field("isForceStartFromPlayer", &Self::isForceStartFromPlayer);
    type.Field("detectionRaycastLayer", &Self::detectionRaycastLayer);
    type.Field("swipeableLayer", &Self::swipeableLayer);
    type.Field("forceBlockLayer", &Self::forceBlockLayer);
    type.Field("groundLayer", &Self::groundLayer);
    type.Field("playerRange", &Self::playerRange)
        .AtLeast(0)
        .Tooltip("Metres round the player within which the corridor is kept.");
    type.Field("forceRange", &Self::forceRange).AtLeast(0).Tooltip("Metres that the corridor reaches ahead.");
    type.Field("forceSwipeRadius", &Self::forceSwipeRadius).AtLeast(0);
    type.Field("forceSwipeAcceleration", &Self::forceSwipeAcceleration)
        .AtLeast(0)
        .Tooltip("Metres per second squared for bullets, half of it for ragdolls; newtons for props.");
    type.Field("forcePushable", &Self::forcePushable).AtLeast(0);
    type.Field("forceHeightPosition", &Self::forceHeightPosition);
    // KeptWithin walks by this step, so at zero its loop would stand still whenever the end it
    // starts from is out of range.
    type.Field("rangeResolutionDistance", &Self::rangeResolutionDistance).AtLeast(0.01);
    type.Field("backwardAdditiveDistance", &Self::backwardAdditiveDistance).AtLeast(0);
    // A factor below zero would push a prop against the stroke.
    type.Field("accelerationRandomRange", &Self::accelerationRandomRange).AtLeast(0);
    type.Field("directionRandomRange", &Self::directionRandomRange).Range(-90, 90);
    type.Field("directionOffset", &Self::directionOffset);
    type.Field("visualizationTemplate", &Self::visualizationTemplate);
    type.Field("forceVisualizationDuration", &Self::forceVisualizationDuration).AtLeast(0);
    type.Field("animationDirectionDot", &Self::animationDirectionDot).Range(0, 1);
    type.Field("isBulletReflected", &Self::isBulletReflected);
    // Deflection compares with a strict less-than, so at 0 even a stroke aimed exactly at the
    // shooter does not turn the bullet back.
    type.Field("reflectAngleThreshold", &Self::reflectAngleThreshold).Range(0, 180);
}

}  // namespace Pevrane
