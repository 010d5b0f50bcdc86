/*
 * Describes the haptic settings to the reflection layer, with limits on their values, and turns
 * the speed of a knock into a pulse strength. The bursts described here are played by the haptic
 * service, and the collision settings are read by the system that listens for contacts.
 */
#include "feedback/haptics/haptic_feedback_config.h"

#include <algorithm>

namespace Pevrane {

void Describe(EnumDescription<HapticFeedbcakType>& type) {
    // The list holds names alone, so its order has to match that of the enumerators.
    type.Values({"LightImpact", "MediumImpact", "HeavyImpact", "Success", "Failure", "Selection", "Warning",
                 "RigidImpact", "SoftImpact"});
}

void HapticBurst::Describe(Description<HapticBurst>& type) {
    type.Field("isTransient", &HapticBurst::isTransient);
    type.Field("type", &HapticBurst::type);
    // The constant strength of a transient, or the factor for its curve when isIntensityOverTime
    // is set.
    type.Field("intensity", &HapticBurst::intensity).AtLeast(0).AtMost(1);
    type.Field("sharpness", &HapticBurst::sharpness).AtLeast(0).AtMost(1);
    // A count of 0 makes the burst play nothing.
    type.Field("count", &HapticBurst::count).AtLeast(0);
    // At 0 all pulses start together, and Burst reads both curves at their beginning.
    type.Field("delay", &HapticBurst::delay).AtLeast(0);
    type.Field("isIntensityOverTime", &HapticBurst::isIntensityOverTime);
    type.Field("intensityOverTime", &HapticBurst::intensityOverTime);
    type.Field("isSharpnessOverTime", &HapticBurst::isSharpnessOverTime);
    type.Field("sharpnessOverTime", &HapticBurst::sharpnessOverTime);
}

void CollisionHaptic::Describe(Description<CollisionHaptic>& type) {
    type.Field("minSpeed", &CollisionHaptic::minSpeed).AtLeast(0);
    type.Field("maxSpeed", &CollisionHaptic::maxSpeed).AtLeast(0);
    type.Field("minIntensity", &CollisionHaptic::minIntensity).AtLeast(0).AtMost(1);
    type.Field("maxIntensity", &CollisionHaptic::maxIntensity).AtLeast(0).AtMost(1);
    type.Field("sharpness", &CollisionHaptic::sharpness).AtLeast(0).AtMost(1);
    type.Field("minDelay", &CollisionHaptic::minDelay).AtLeast(0);
}

// Rises in a straight line between the two speeds and stays flat above the upper one. With speeds
// 2 to 10 and intensities 0.2 to 1, a speed of 6 gives t = 0.5 and a result of 0.6, while 20 gives
// 1 and 1.5 gives 0.
float CollisionHaptic::GetIntenstity(float speed) const {
    if (speed < minSpeed) return 0;
    // Equal speeds would divide by zero; t is then 0, and a knock that reaches that speed gets
    // minIntensity.
    const float t = maxSpeed == minSpeed ? 0 : std::clamp((speed - minSpeed) / (maxSpeed - minSpeed), 0.0f, 1.0f);
    return minIntensity + (maxIntensity - minIntensity) * t;
}

void HapticFeedbackConfig::Describe(Description<HapticFeedbackConfig>& type) {
    type.Field("lightFeedbackCollisionVelocityThreshold",
               &HapticFeedbackConfig::lightFeedbackCollisionVelocityThreshold);
    type.Field("mediumFeedbackCollisionVelocityThreshold",
               &HapticFeedbackConfig::mediumFeedbackCollisionVelocityThreshold);
    type.Field("heavyFeedbackCollisionVelocityThreshold",
               &HapticFeedbackConfig::heavyFeedbackCollisionVelocityThreshold);
    type.Field("collision", &HapticFeedbackConfig::collision);
    type.Field("frenzyBurst", &HapticFeedbackConfig::frenzyBurst);
    type.Field("swipeBurst", &HapticFeedbackConfig::swipeBurst);
    type.Field("explodingBarrel", &HapticFeedbackConfig::explodingBarrel);
    type.Field("grab", &HapticFeedbackConfig::grab);
}

}  // namespace Pevrane
