#pragma once

#include "engine/assets/record.h"
#include "generated/engine_names.h"

namespace Pevrane {

class ObstacleConfig final : public Record {
public:
    static void Describe(Description<ObstacleConfig>& type) {
        type.Field("minNavObstacleSpeedSqr", &ObstacleConfig::minNavObstacleSpeedSqr).AtLeast(0);
    }

    float minNavObstacleSpeedSqr = 0;  ///< (m/s)²; enemies no longer walk round a prop that has been this fast
};

}  // namespace Pevrane
