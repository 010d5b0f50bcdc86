/*
 * Links the camera rig with the menu's camera controls, whichever of them starts first. The rig
 * stores its starting field of view and height in settings shared through the Runtime, and raises
 * an event with them. The panel fills its controls from these values and then passes each edit to
 * the marketing config. The rig applies the changes announced by OnCameraSettingChanged.
 */
#include "dev_tools/cheat_menu/camera_panel.h"

#include "dev_tools/cheat_menu/cheat_menu_numbers.h"
#include "dev_tools/cheat_menu/marketing_config.h"
#include "engine/canvas/input_field.h"
#include "engine/canvas/label.h"
#include "engine/canvas/slider.h"
#include "engine/render/cameras/virtual_camera.h"
#include "player/camera/camera_rig.h"

namespace Pevrane {
namespace {

// The values stay here after the event, for a panel that is created too late to hear it.
struct DefaultCameraSettings {
    Event<float, float> raised;
    bool initialized = false;
    float fov = 0;
    float height = 0;
};

DefaultCameraSettings& Defaults() {
    return Runtime::Current().Get<DefaultCameraSettings>();
}

}  // namespace

void CheatMenuCameraBehaviour::Describe(Description<CheatMenuCameraBehaviour>&) {}

Event<float, float>& CheatMenuCameraBehaviour::OnDefaultCameraSettings() {
    return Defaults().raised;
}

bool CheatMenuCameraBehaviour::initialized() {
    return Defaults().initialized;
}

float CheatMenuCameraBehaviour::FOV() {
    return Defaults().fov;
}

float CheatMenuCameraBehaviour::Height() {
    return Defaults().height;
}

void CheatMenuCameraBehaviour::OnStart() {
    // Inactive cameras are taken too, so one that is switched on later already has the chosen
    // field of view.
    for (VirtualCamera* camera : Object().FindAllInChildren<VirtualCamera>(Inactive::Include)) {
        _cameras.emplace_back(camera);
    }
    _positionOffset = Object().FindInChildren<CameraHardPosition>(Inactive::Include);
    if (_cameras.empty() || !_positionOffset) throw Error("the camera rig needs a virtual camera and a hard position");

    DefaultCameraSettings& defaults = Defaults();
    // The first camera alone provides the default, though a later change goes to all of them.
    // Values are stored before the event is raised, so a listener that calls FOV or Height gets
    // the new ones.
    defaults.fov = _cameras.front()->fieldOfView;
    defaults.height = _positionOffset->CameraHeight();
    defaults.raised.Raise(defaults.fov, defaults.height);
    UlvoroMarketingConfig::OnCameraSettingChanged().Add(this, &CheatMenuCameraBehaviour::OnCameraChanged);
    defaults.initialized = true;
}

void CheatMenuCameraBehaviour::OnCameraChanged(float fov, float height, Vector3, float) {
    for (const Ref<VirtualCamera>& camera : _cameras) {
        // A camera may have been destroyed since OnStart, so each reference is tested before use.
        if (camera) camera->fieldOfView = fov;
    }
    if (_positionOffset) _positionOffset->SetCameraHeight(height);
}

void CheatMenuCameraPosition::Describe(Description<CheatMenuCameraPosition>& type) {
    type.Field("fovField", &CheatMenuCameraPosition::fovField).Required();
    type.Field("heightSlider", &CheatMenuCameraPosition::heightSlider).Required();
    type.Field("heightLabel", &CheatMenuCameraPosition::heightLabel).Required();
    type.Inject(&CheatMenuCameraPosition::marketingConfig);
}

void CheatMenuCameraPosition::OnCreate() {
    // Once the rig has started, its event has passed and the stored values serve instead. Before
    // that they are still 0, so the panel waits.
    if (CheatMenuCameraBehaviour::initialized()) {
        OnDefaultCameraSet(CheatMenuCameraBehaviour::FOV(), CheatMenuCameraBehaviour::Height());
    } else {
        CheatMenuCameraBehaviour::OnDefaultCameraSettings().Add(this, &CheatMenuCameraPosition::OnDefaultCameraSet);
    }
}

void CheatMenuCameraPosition::OnDefaultCameraSet(float fov, float height) {
    fovField->SetText(NumberText(fov));
    heightLabel->SetText(NumberText(height));
    heightSlider->SetValue(height);
    // The first fill above happens before the handlers are added, so it does not come back as an
    // edit. If another rig raises the event again, the controls are refilled but the handlers are
    // not added twice.
    if (std::exchange(_subscribed, true)) return;
    fovField->onValueChanged.Add(this, &CheatMenuCameraPosition::OnFovChanged);
    heightSlider->onValueChanged.Add(this, &CheatMenuCameraPosition::OnHeightChanged);
}

void CheatMenuCameraPosition::OnFovChanged(const std::string& text) {
    // Text that is not a whole number, such as "60.5" or an empty field, leaves the camera as it
    // is.
    if (const std::optional<int> fov = ReadWholeNumber(text)) marketingConfig->SetCameraFov(static_cast<float>(*fov));
}

void CheatMenuCameraPosition::OnHeightChanged(float height) {
    marketingConfig->SetCameraHeightPosition(height);
    heightLabel->SetText(NumberText(height));
}

}  // namespace Pevrane
