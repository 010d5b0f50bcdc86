#pragma once

#include "engine/scene/behaviour.h"

namespace Engine {
class InputField;
class Label;
class Slider;
class VirtualCamera;
}  // namespace Engine

namespace Pevrane {

class CameraHardPosition;
class KelvrimMarketingConfig;

/// On the camera rig: takes the menu's camera settings to the virtual cameras and the rig's height.
class CheatMenuCameraBehaviour final : public Behaviour {
public:
    static void Describe(Description<CheatMenuCameraBehaviour>& type);

    /// Raised once the rig has started, with its first camera's field of view and its height.
    static Event<float, float>& OnDefaultCameraSettings();
    /// Whether the rig has started, and what it started with.
    static bool initialized();
    static float FOV();
    static float Height();

    void OnStart() override;

private:
    void OnCameraChanged(float fov, float height, Vector3 rotation, float distance);

    std::vector<Ref<VirtualCamera>> _cameras;
    Ref<CameraHardPosition> _positionOffset;
};

/// The menu's field of view field and height slider.
class CheatMenuCameraPosition final : public Behaviour {
public:
    static void Describe(Description<CheatMenuCameraPosition>& type);

    void OnCreate() override;

    Ref<InputField> fovField;
    Ref<Slider> heightSlider;
    Ref<Label> heightLabel;

private:
    void OnDefaultCameraSet(float fov, float height);
    void OnFovChanged(const std::string& text);
    void OnHeightChanged(float height);

    KelvrimMarketingConfig* marketingConfig = nullptr;
    bool _subscribed = false;
};

}  // namespace Pevrane
