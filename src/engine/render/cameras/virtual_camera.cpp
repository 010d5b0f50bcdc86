/*
 * Works out a pose that trails its goal, and keeps it apart from the object's own transform. Aim
 * moves the stored pose on by a frame, and GetShot adds roll and field of view, which therefore
 * change without lag.
 */
#include "engine/render/cameras/virtual_camera.h"

#include "engine/render/cameras/virtual_camera_world.h"
#include "engine/scene/runtime.h"

namespace Engine {

void VirtualCamera::Describe(Description<VirtualCamera>& type) {
    type.ExecutionOrder(engineOrder);
    type.Field("priority", &VirtualCamera::priority);
    type.Field("blendTime", &VirtualCamera::blendTime).Range(0, 60);
    type.Field("fieldOfView", &VirtualCamera::fieldOfView).Range(1, 179);
    type.Field("roll", &VirtualCamera::roll).Range(-180, 180);
    type.Field("follow", &VirtualCamera::follow);
    type.Field("followOffset", &VirtualCamera::followOffset);
    type.Field("lookAt", &VirtualCamera::lookAt);
    type.Field("lookOffset", &VirtualCamera::lookOffset);
    type.Field("moveLag", &VirtualCamera::moveLag).AtLeast(0);
    type.Field("turnLag", &VirtualCamera::turnLag).AtLeast(0);
}

void VirtualCamera::OnEnable() {
    Cut();
    GetRuntime().Get<VirtualCameraWorld>()._cameras.push_back(this);
}

void VirtualCamera::OnDisable() {
    // The stored pose stays, so a director still blending away from this camera can go on reading
    // it.
    std::erase(GetRuntime().Get<VirtualCameraWorld>()._cameras, this);
}

Shot VirtualCamera::GetShot() const {
    return {_position, _rotation * AngleAxis(roll, Axis::forward), fieldOfView};
}

void VirtualCamera::Aim(float seconds) {
    // The share of the way to go in this frame: with a lag of 0.5, half a second covers 1 -
    // exp(-1), about 0.63. An unplaced camera or a zero lag gets 1 and jumps to the goal.
    const auto catchUp = [&](float lag) { return _isPlaced && lag > 0 ? 1 - std::exp(-seconds / lag) : 1; };

    const Vector3 place =
        follow ? follow->Position() + follow->DirectionToWorld(followOffset) : GetTransform().Position();
    _position = Lerp(_position, place, catchUp(moveLag));

    // Sights from the lagged position just set, so the target stays centred while the camera
    // trails, apart from turnLag.
    const Vector3 sight = lookAt ? Normalized(lookAt->Position() + lookOffset - _position) : Vector3(0);
    _rotation =
        Slerp(_rotation, sight == Vector3(0) ? GetTransform().Rotation() : LookRotation(sight), catchUp(turnLag));
    _isPlaced = true;
}

}  // namespace Engine
