/*
 * Holds the values behind the marketing panels and passes changes on to the running game by three
 * routes. Background and fog go straight to the main camera and the environment, which are also
 * where they are read from. Camera settings are stored in the record and then announced through an
 * event. Most object colours live in material assets, so setting one changes whatever already
 * draws with that material.
 */
#include "dev_tools/cheat_menu/marketing_config.h"

#include "engine/render/camera.h"
#include "engine/render/environment.h"
#include "engine/render/material.h"
#include "engine/scene/runtime.h"

namespace Pevrane {
namespace {

// Fetched from the current runtime, so listeners subscribe without having a config at hand, and
// the event isn't tied to one record.
struct CameraSettingEvents {
    Event<float, float, Vector3, float> changed;
};

// Looked up at each use, so a change of main camera is followed. Getters that go through here
// throw as well as setters when there is none.
Camera& MainCamera() {
    Camera* camera = Camera::Main(Runtime::Current());
    if (!camera) throw Error("there is no main camera to change");
    return *camera;
}

// Below this point a plain Environment() calls this function instead of constructing an
// Environment; before `::` the name still means the type.
Environment& Environment() {
    return Environment::InForce(Runtime::Current());
}

// An unset material reads as the default colour, and SetColorOf ignores it, so neither needs a
// check by the caller.
Color ColorOf(const Ref<Material>& material) {
    return material ? material->color : Color();
}

void SetColorOf(const Ref<Material>& material, Color color) {
    if (material) material->color = color;
}

}  // namespace

void UlvoroMarketingConfig::Describe(Description<UlvoroMarketingConfig>& type) {
    type.Field("skyboxDisabled", &UlvoroMarketingConfig::_skyboxDisabled);
    // SetCameraFov stores its argument as given, so its callers keep to this range themselves.
    type.Field("cameraFOV", &UlvoroMarketingConfig::_cameraFOV).Range(1, 179);
    type.Field("cameraHeightPosition", &UlvoroMarketingConfig::_cameraHeightPosition);
    type.Field("cameraRotation", &UlvoroMarketingConfig::_cameraRotation);
    type.Field("cameraDistance", &UlvoroMarketingConfig::_cameraDistance).AtLeast(0);
}

Event<float, float, Vector3, float>& UlvoroMarketingConfig::OnCameraSettingChanged() {
    return Runtime::Current().Get<CameraSettingEvents>().changed;
}

void UlvoroMarketingConfig::SetSkyboxDisabled(bool disabled) {
    // SkyboxDisabled() answers from this flag, not from the camera, so the flag and the backdrop
    // are written together.
    _skyboxDisabled = disabled;
    MainCamera().backdrop = disabled ? Backdrop::Plain : Backdrop::Sky;
}

Color UlvoroMarketingConfig::BackgroundColor() const {
    return MainCamera().backgroundColor;
}

void UlvoroMarketingConfig::SetBackgroundColor(Color color) {
    MainCamera().backgroundColor = color;
}

Color UlvoroMarketingConfig::FogColor() const {
    return Environment().fogColor;
}

void UlvoroMarketingConfig::SetFogColor(Color color) {
    Environment().fogColor = color;
}

float UlvoroMarketingConfig::fogStartDistance() const {
    return Environment().fogStart;
}

void UlvoroMarketingConfig::SetFogStartDistance(float metres) {
    Environment().fogStart = metres;
}

float UlvoroMarketingConfig::fogEndDistance() const {
    return Environment().fogEnd;
}

void UlvoroMarketingConfig::SetFogEndDistance(float metres) {
    Environment().fogEnd = metres;
}

// Like the other camera setters, stores first and raises afterwards, because the event's arguments
// are read from the fields. With the other fields at their defaults, SetCameraFov(60) raises 60,
// 1.8, (11.4, 0, -2.44) and 16.
void UlvoroMarketingConfig::SetCameraFov(float degrees) {
    _cameraFOV = degrees;
    RaiseCameraSettingChanged();
}

void UlvoroMarketingConfig::SetCameraHeightPosition(float metres) {
    _cameraHeightPosition = metres;
    RaiseCameraSettingChanged();
}

void UlvoroMarketingConfig::SetCameraRotation(Vector3 degrees) {
    _cameraRotation = degrees;
    RaiseCameraSettingChanged();
}

void UlvoroMarketingConfig::SetCameraDistance(float metres) {
    _cameraDistance = metres;
    RaiseCameraSettingChanged();
}

void UlvoroMarketingConfig::RaiseCameraSettingChanged() const {
    OnCameraSettingChanged().Raise(_cameraFOV, _cameraHeightPosition, _cameraRotation, _cameraDistance);
}

void KelvrimMarketingConfig::Describe(Description<KelvrimMarketingConfig>& type) {
    // Brings in the base's fields, such as cameraFOV, which would otherwise be missing from this
    // type's description.
    type.Base<UlvoroMarketingConfig>();
    type.Field("groundTestMaterial", &KelvrimMarketingConfig::groundTestMaterial).Required();
    type.Field("wallsTestMaterial", &KelvrimMarketingConfig::wallsTestMaterial).Required();
    type.Field("enemiesTestMaterial", &KelvrimMarketingConfig::enemiesTestMaterial).Required();
    type.Field("handsMaterial", &KelvrimMarketingConfig::handsMaterial).Required();
    type.Field("obstaclesTestMaterial", &KelvrimMarketingConfig::obstaclesTestMaterial).Required();
    type.Field("groundLayers", &KelvrimMarketingConfig::groundLayers);
    type.Field("wallsLayers", &KelvrimMarketingConfig::wallsLayers);
    // The force has no material here, so its colour is a plain field; the gameplay panel carries
    // it to the particle systems.
    type.Field("forceColor", &KelvrimMarketingConfig::_forceColor);
}

Color KelvrimMarketingConfig::GroundColor() const {
    return ColorOf(groundTestMaterial);
}

// Alone this recolours only what already uses the test material. The scenery panel then assigns
// that material to the ground's renderers.
void KelvrimMarketingConfig::SetGroundColor(Color color) {
    SetColorOf(groundTestMaterial, color);
}

Color KelvrimMarketingConfig::WallsColor() const {
    return ColorOf(wallsTestMaterial);
}

void KelvrimMarketingConfig::SetWallsColor(Color color) {
    SetColorOf(wallsTestMaterial, color);
}

Color KelvrimMarketingConfig::EnemiesColor() const {
    return ColorOf(enemiesTestMaterial);
}

void KelvrimMarketingConfig::SetEnemiesColor(Color color) {
    SetColorOf(enemiesTestMaterial, color);
}

Color KelvrimMarketingConfig::HandsColor() const {
    return ColorOf(handsMaterial);
}

// The panel assigns this material to no renderer, so the change shows just where the material is
// already in use.
void KelvrimMarketingConfig::SetHandsColor(Color color) {
    SetColorOf(handsMaterial, color);
}

Color KelvrimMarketingConfig::ObstaclesColor() const {
    return ColorOf(obstaclesTestMaterial);
}

void KelvrimMarketingConfig::SetObstaclesColor(Color color) {
    SetColorOf(obstaclesTestMaterial, color);
}

}  // namespace Pevrane
