#pragma once

#include "engine/assets/record.h"
#include "engine/math/curve.h"
#include "generated/engine_names.h"

namespace Pevrane {

/// The presets that a pulse can be.
enum class HapticFeedbcakType {
    LightImpact,
    MediumImpact,
    HeavyImpact,
    Success,
    Failure,
    Selection,
    Warning,
    RigidImpact,
    SoftImpact,
};
void Describe(EnumDescription<HapticFeedbcakType>& type);

/// A series of pulses: presets, or transients whose strength may follow curves over the series.
struct HapticBurst {
    static void Describe(Description<HapticBurst>& type);

    bool isTransient = false;
    HapticFeedbcakType type = HapticFeedbcakType::LightImpact;  ///< for presets
    float intensity = 0;                                        ///< 0 to 1, for transients
    float sharpness = 0;                                        ///< 0 to 1, for transients
    int count = 1;                                              ///< pulses
    float delay = 0;                                            ///< seconds between pulses
    bool isIntensityOverTime = false;
    Curve intensityOverTime;  ///< over the series, from 0 at the first pulse to 1 at the last
    bool isSharpnessOverTime = false;
    Curve sharpnessOverTime;
};

/// How hard a knock feels, by the speed of the faster of the two bodies.
struct CollisionHaptic {
    static void Describe(Description<CollisionHaptic>& type);

    /// 0 below the slowest speed that is felt.
    float GetIntenstity(float speed) const;

    float minSpeed = 0;  ///< metres per second
    float maxSpeed = 0;  ///< metres per second
    float minIntensity = 0;
    float maxIntensity = 0;
    float sharpness = 0;  ///< of the hardest knock; softer ones are duller
    float minDelay = 0;   ///< real seconds between two knocks that are felt
};

class HapticFeedbackConfig final : public Record {
public:
    static void Describe(Description<HapticFeedbackConfig>& type);

    float lightFeedbackCollisionVelocityThreshold = 5;    ///< metres per second; kept for the editor
    float mediumFeedbackCollisionVelocityThreshold = 15;  ///< metres per second; kept for the editor
    float heavyFeedbackCollisionVelocityThreshold = 30;   ///< metres per second; kept for the editor
    CollisionHaptic collision;
    HapticBurst frenzyBurst;
    HapticBurst swipeBurst;
    HapticBurst explodingBarrel;
    HapticFeedbcakType grab = HapticFeedbcakType::LightImpact;
};

}  // namespace Pevrane
