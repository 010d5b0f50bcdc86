#pragma once

#include "engine/assets/record.h"
#include "engine/math/layer.h"
#include "generated/engine_names.h"

namespace Pevrane {

class ObstacleConfig final : public Record {
public:
    static void Describe(Description<ObstacleConfig>& type) {
        type.Field("minNavObstacleSpeedSqr", &ObstacleConfig::minNavObstacleSpeedSqr).AtLeast(0);
        type.Field("minSqrVelocityExploding", &ObstacleConfig::minSqrVelocityExploding).AtLeast(0);
        type.Field("explodingRange", &ObstacleConfig::explodingRange).AtLeast(0);
        type.Field("explodingForce", &ObstacleConfig::explodingForce).AtLeast(0);
        type.Field("explodingIgnoreLayers", &ObstacleConfig::explodingIgnoreLayers);
    }

    float minNavObstacleSpeedSqr = 0;   ///< (m/s)²; enemies no longer walk round a prop that has been this fast
    float minSqrVelocityExploding = 0;  ///< (m/s)²; a barrel goes off at an impact at least this fast
    float explodingRange = 0;           ///< metres round a barrel that its explosion reaches
    /// Newtons for one physics step on a prop, whose mass counts; an impulse on the bones of a figure.
    float explodingForce = 0;
    LayerMask explodingIgnoreLayers;  ///< what a barrel may touch at any speed
};

}  // namespace Pevrane
