#pragma once

#include "engine/assets/record.h"
#include "engine/base/event.h"
#include "generated/engine_names.h"

namespace Engine {
class Material;
}

namespace Pevrane {

/// What the marketing menu changes of the look: the camera, the sky and the fog. Writing a camera setting tells the
/// camera rig at once.
class UlvoroMarketingConfig : public Record {
public:
    static void Describe(Description<UlvoroMarketingConfig>& type);

    /// Raised with the field of view, the height, the rotation and the distance, whichever of them changed.
    static Event<float, float, Vector3, float>& OnCameraSettingChanged();

    bool SkyboxDisabled() const { return _skyboxDisabled; }
    /// Disabled, the main camera clears to its background colour instead of drawing the sky.
    void SetSkyboxDisabled(bool disabled);
    Color BackgroundColor() const;
    void SetBackgroundColor(Color color);
    Color FogColor() const;
    void SetFogColor(Color color);
    float fogStartDistance() const;
    void SetFogStartDistance(float metres);
    float fogEndDistance() const;
    void SetFogEndDistance(float metres);

    float CameraFov() const { return _cameraFOV; }
    void SetCameraFov(float degrees);
    float CameraHeightPosition() const { return _cameraHeightPosition; }
    void SetCameraHeightPosition(float metres);
    Vector3 CameraRotation() const { return _cameraRotation; }
    void SetCameraRotation(Vector3 degrees);
    float CameraDistance() const { return _cameraDistance; }
    void SetCameraDistance(float metres);

private:
    void RaiseCameraSettingChanged() const;

    bool _skyboxDisabled = false;
    float _cameraFOV = 100;              ///< degrees
    float _cameraHeightPosition = 1.8f;  ///< metres above the player's feet
    Vector3 _cameraRotation{11.4f, 0, -2.44f};
    float _cameraDistance = 16;  ///< metres
};

/// The materials and layers that the marketing menu recolours in this game.
class KelvrimMarketingConfig final : public UlvoroMarketingConfig {
public:
    static void Describe(Description<KelvrimMarketingConfig>& type);

    Color GroundColor() const;
    void SetGroundColor(Color color);
    Color WallsColor() const;
    void SetWallsColor(Color color);
    Color EnemiesColor() const;
    void SetEnemiesColor(Color color);
    Color HandsColor() const;
    void SetHandsColor(Color color);
    Color ObstaclesColor() const;
    void SetObstaclesColor(Color color);
    Color ForceColor() const { return _forceColor; }
    void SetForceColor(Color color) { _forceColor = color; }

    Ref<Material> groundTestMaterial;
    Ref<Material> wallsTestMaterial;
    Ref<Material> enemiesTestMaterial;
    Ref<Material> handsMaterial;
    Ref<Material> obstaclesTestMaterial;
    LayerMask groundLayers;
    LayerMask wallsLayers;

private:
    Color _forceColor = Color::Hex(0x8FD3FF);
};

}  // namespace Pevrane
