#pragma once

#include "engine/assets/record.h"
#include "engine/math/layer.h"
#include "engine/math/vector.h"
#include "generated/engine_names.h"

namespace Engine {
class Template;
}

namespace Pevrane {

/// Tunes the grab: a resting finger lifts what is round it, drags the cluster and throws it on release.
/// A push lasts one physics step, so an acceleration of 50 adds one metre per second.
class ForceGrabConfig final : public Record {
public:
    static void Describe(Description<ForceGrabConfig>& type);

    bool isForceGrabEnabled = false;
    Ref<Template> forceGrabTemplate;  ///< the unseen body toward which the cluster is pulled
    Ref<Template> forceGrabVisualizationTemplate;
    float grabDetectionDuration = 0;   ///< seconds that the finger must rest
    float grabDisplacementSpeed = 0;   ///< metres of drag for each inch that the finger moves
    float pushAcceleration = 0;        ///< of the throw, in metres per second squared
    float displacementSmoothness = 0;  ///< the share of the way to the finger that the body covers in a step
    float attractionAcceleration = 0;  ///< metres per second squared for each metre from the body
    float attractionAccelerationForRagdoll = 0;
    float attractionLimit = 0;  ///< metres per second squared
    float attractionLimitForRagdoll = 0;
    float grabRange = 0;        ///< metres from the camera
    LayerMask grabDetectLayer;  ///< what the finger can rest on
    LayerMask grabbableLayer;   ///< where things to lift or to push aside are looked for
    LayerMask grabBlockLayer;   ///< what hides things from the grab, its outer force and its aim
    float grabRadius = 0;       ///< metres round the point under the finger
    bool isGrabAxisXZ = false;  ///< the drag goes over the ground, not across the view
    /// Its y, in metres, is the height of a drag over the ground, and that of a pulled grab above the player.
    Vector3 groundOffset;
    bool isOuterForce = false;         ///< what comes near the cluster is pushed away
    float outerForceRadius = 0;        ///< metres
    float outerForceAcceleration = 0;  ///< metres per second squared
    bool isForcePull = false;          ///< the cluster comes to the player
    float pullOffset = 0;              ///< metres from the player, along the ground
    Vector3 maxHandsGrabAngle;         ///< degrees that the hands may turn toward the cluster
    bool isArcPush = false;            ///< a throw at nobody fans out
    float arcAngleFactor = 0;          ///< multiplies each thing's angle from the view in that fan
    bool isGrabAssist = false;         ///< a throw goes at the nearest enemy in view
    float minSqrDistanceToAssist = 0;  ///< square metres beyond which an enemy is not aimed at
    float assistDotThreshold = 0;      ///< the cosine of the widest angle from the view at which one is
};

}  // namespace Pevrane
