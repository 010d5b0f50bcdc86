/*
 * Poses the object and sets its Camera's field of view from a stack of takes, oldest first. Each
 * frame Direct may push a take for a newly chosen camera, then refreshes them all, drops those
 * fully covered and folds the rest into one shot.
 */
#include "engine/render/cameras/camera_director.h"

#include "engine/render/camera.h"
#include "engine/render/cameras/virtual_camera_world.h"
#include "engine/scene/runtime.h"

namespace Engine {
namespace {

Shot Mixed(const Shot& from, const Shot& to, float t) {
    return {Lerp(from.position, to.position, t), Slerp(from.rotation, to.rotation, t),
            Lerp(from.fieldOfView, to.fieldOfView, t)};
}

}  // namespace

void CameraDirector::Describe(Description<CameraDirector>& type) {
    type.ExecutionOrder(engineOrder);
    type.Check([](const CameraDirector& director) {
        if (!director.Object().Find<Camera>()) throw Error("expected a Camera beside the CameraDirector");
    });
}

void CameraDirector::OnEnable() {
    GetRuntime().Get<VirtualCameraWorld>()._directors.push_back(this);
}

void CameraDirector::OnDisable() {
    std::erase(GetRuntime().Get<VirtualCameraWorld>()._directors, this);
    _takes.clear();
}

void CameraDirector::Direct(VirtualCamera* chosen, float seconds) {
    // With the stack empty, the next take stands alone, and a lone take shows in full whatever its
    // progress: that is the cut.
    if (!chosen || !Current()) _takes.clear();
    if (!chosen) return;
    if (chosen != Current()) _takes.push_back({.camera = chosen, .blendTime = chosen->blendTime});
    AdvanceTakes(seconds);

    Shot shot = _takes.front().shot;
    // Each later take covers the mix so far: at progress 0.2 it weighs about 0.1.
    for (const Take& take : std::span(_takes).subspan(1))
        shot = Mixed(shot, take.shot, SmoothStep(0, 1, take.progress));
    GetTransform().SetPose(shot.position, shot.rotation);
    if (auto* camera = Object().Find<Camera>()) camera->fieldOfView = shot.fieldOfView;
}

void CameraDirector::AdvanceTakes(float seconds) {
    auto firstSeen = _takes.begin();
    for (auto take = _takes.begin(); take != _takes.end(); ++take) {
        // A take whose camera is gone keeps its last shot.
        if (take->camera) take->shot = take->camera->GetShot();
        take->progress += take->blendTime > 0 ? seconds / take->blendTime : 1;
        // A finished take hides those before it. It stays as the new front, so the stack never
        // empties here.
        if (take->progress >= 1) firstSeen = take;
    }
    _takes.erase(_takes.begin(), firstSeen);
}

}  // namespace Engine
