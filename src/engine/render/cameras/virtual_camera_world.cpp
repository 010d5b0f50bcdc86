/*
 * Aims every enabled virtual camera before any director runs, so that blends mix shots of the same
 * frame.
 */
#include "engine/render/cameras/virtual_camera_world.h"

#include "engine/render/cameras/camera_director.h"
#include "engine/scene/runtime.h"

namespace Engine {

VirtualCameraWorld::VirtualCameraWorld(Runtime& runtime) : _clock(runtime.Time()) {
    runtime.On(Phase::Cameras).Add(this, &VirtualCameraWorld::Update);
}

void VirtualCameraWorld::Update() {
    VirtualCamera* chosen = nullptr;
    for (VirtualCamera* camera : _cameras) {
        camera->Aim(_clock.Delta());
        // With >=, the later of two equals wins.
        if (!chosen || camera->priority >= chosen->priority) chosen = camera;
    }
    // A null choice is passed on too, as it makes directors drop their takes.
    for (CameraDirector* director : _directors) director->Direct(chosen, _clock.Delta());
}

}  // namespace Engine
