/*
 * Registers the camera's tuning values by name, with limits that keep durations, distances and
 * speeds from going negative.
 */
#include "player/camera/camera_config.h"

namespace Pevrane {

void CameraConfig::Describe(Description<CameraConfig>& type) {
    // Unlike the fields after it, the height carries no limit, so a negative one is accepted.
    type.Field("cameraHeight", &CameraConfig::cameraHeight);
    type.Field("cpSwitchDelay", &CameraConfig::cpSwitchDelay).AtLeast(0);
    type.Field("lookBehindGoalDistance", &CameraConfig::lookBehindGoalDistance).AtLeast(0);
    // Zero is refused here, where the other distances accept it, so the threshold stays a positive
    // length.
    type.Field("lookBehindGoalThreshold", &CameraConfig::lookBehindGoalThreshold).Above(0);
    type.Field("playerSnapPositionDuration", &CameraConfig::playerSnapPositionDuration).AtLeast(0);
    type.Field("cornerCameraSmoothness", &CameraConfig::cornerCameraSmoothness).AtLeast(0);
    type.Field("leanSpeed", &CameraConfig::leanSpeed).AtLeast(0);
    type.Field("rotationCPDelay", &CameraConfig::rotationCPDelay).AtLeast(0);
    type.Field("rotationSmoothness", &CameraConfig::rotationSmoothness).AtLeast(0);
    type.Field("switchRotationSmoothness", &CameraConfig::switchRotationSmoothness).AtLeast(0);
    type.Field("enemyDistanceThreshold", &CameraConfig::enemyDistanceThreshold).AtLeast(0);
    type.Field("maxRotationAngle", &CameraConfig::maxRotationAngle).Range(0, 180);
    type.Field("delayAfterBoss", &CameraConfig::delayAfterBoss).AtLeast(0);
}

}  // namespace Pevrane
