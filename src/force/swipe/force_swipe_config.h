#pragma once

#include "core/input/aim_layers.h"
#include "engine/assets/record.h"
#include "engine/math/vector.h"

namespace Engine {
class Template;
}

namespace Pevrane {

/// Tunes the swipe: a stroke of the finger that sends a force along a corridor in the world.
/// A push lasts one physics step, so an acceleration of 50 adds one metre per second.
class ForceSwipeConfig final : public Record, public IAimLayers {
public:
    static void Describe(Description<ForceSwipeConfig>& type);

    LayerMask Swipeable() const override { return swipeableLayer; }
    LayerMask Blocking() const override { return forceBlockLayer; }

    bool isForceStartFromPlayer = false;  ///< the corridor starts at the player, not where the stroke began
    LayerMask detectionRaycastLayer;      ///< what a stroke can begin on
    LayerMask swipeableLayer;             ///< where targets are looked for
    LayerMask forceBlockLayer;            ///< what ends the corridor and hides a target from the player
    LayerMask groundLayer;
    float playerRange = 0;  ///< metres round the player within which the corridor is kept
    float forceRange = 0;   ///< metres that the corridor reaches ahead of its origin
    /// Metres: x for a stroke along the view, y for one across it.
    Vector2 forceSwipeRadius;
    /// Metres per second squared for bullets, half of it for ragdolls; newtons for props, whose mass counts.
    float forceSwipeAcceleration = 0;
    float forcePushable = 0;             ///< metres per second squared, for what is shoved along the ground
    float forceHeightPosition = 0;       ///< metres above the ground; the world's height when it starts at the player
    float rangeResolutionDistance = 1;   ///< metres by which an end of the corridor is stepped into range
    float backwardAdditiveDistance = 0;  ///< metres that the corridor reaches behind its origin
    Vector2 accelerationRandomRange;     ///< least and greatest factor on the push of a prop
    Vector2 directionRandomRange;        ///< least and greatest degrees of noise on a push's direction
    Vector3 directionOffset;             ///< added to a push's direction
    Ref<Template> visualizationTemplate;
    float forceVisualizationDuration = 0;  ///< seconds that the effect takes to travel the corridor
    float animationDirectionDot = 0;       ///< how much of a stroke must go sideways for the hands to push that way
    bool isBulletReflected = false;
    float reflectAngleThreshold = 0;  ///< degrees within which a stroke sends a bullet back at its shooter
};

}  // namespace Pevrane
