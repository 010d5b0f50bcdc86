#pragma once

#include "engine/assets/record.h"
#include "generated/engine_names.h"

namespace Pevrane {

class CameraConfig final : public Record {
public:
    static void Describe(Description<CameraConfig>& type);

    float cameraHeight = 0;                ///< metres above the player's feet, and above whatever the rig looks at
    float cpSwitchDelay = 0;               ///< half the seconds that the corner view lasts after a checkpoint
    float lookBehindGoalDistance = 0;      ///< metres past the checkpoint that the rig looks when the player is on it
    float lookBehindGoalThreshold = 1;     ///< metres from which on the rig looks at the checkpoint itself
    float playerSnapPositionDuration = 0;  ///< seconds
    float cornerCameraSmoothness = 0;      ///< per second
    float leanSpeed = 0;                   ///< per second
    float rotationCPDelay = 0;             ///< seconds from a room's last death until its checkpoint counts as reached
    float rotationSmoothness = 0;          ///< has no effect
    float switchRotationSmoothness = 0;    ///< has no effect
    Vector2 enemyDistanceThreshold;        ///< metres within which an enemy takes the camera (x), and keeps it (y)
    float maxRotationAngle = 0;            ///< degrees
    float delayAfterBoss = 0;              ///< seconds that the rig holds still after a boss's defeat
};

}  // namespace Pevrane
