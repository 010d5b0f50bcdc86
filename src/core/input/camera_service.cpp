#include "core/input/camera_service.h"

#include "engine/render/camera.h"
#include "engine/scene/runtime.h"

namespace Pevrane {

Vector3 CameraService::CameraForward() const {
    if (!_camera) {
        const Camera* main = Camera::Main(Runtime::Current());
        if (!main) throw Error("there is no main camera");
        _camera = &main->GetTransform();
    }
    return Flattened(_camera->Forward());
}

// LookRotation keeps the turn about the up axis also when the camera looks straight back.
Vector3 CameraService::TransformDirection(Vector3 direction) const {
    return LookRotation(CameraForward()) * direction;
}

Vector3 CameraService::InverseDirection(Vector3 direction) const {
    return Inverse(LookRotation(CameraForward())) * direction;
}

void CameraInstaller::InstallBindings(Container& container) {
    container.Bind<CameraService>().AtOnce();
}

}  // namespace Pevrane
