#include "player/camera/camera_checkpoints.h"

#include "engine/physics/collider.h"
#include "engine/scene/runtime.h"
#include "engine/tween/tween_path.h"

namespace Pevrane {
namespace {

/// The trigger of a nearer checkpoint could be entered before its turn, and would then never count as reached.
constexpr float shortestLeg = 2;
/// The last checkpoint lies this many metres past the path's end, so that there is always a way ahead.
constexpr float runOut = 30;

}  // namespace

void AddLeanCameraComponent::Describe(Description<AddLeanCameraComponent>& type) {
    type.Field("lean", &AddLeanCameraComponent::lean).Range(-180, 180);
}

void CameraControlPointManager::Describe(Description<CameraControlPointManager>& type) {
    type.Inject(&CameraControlPointManager::Init);
    type.Check([](const CameraControlPointManager& manager) {
        if (!manager.Object().FindInChildren<SceneObjectEntity>())
            throw Error("expected at least one active camera checkpoint under the CameraControlPointManager");
    });
}

void CameraControlPointManager::Init(Contexts& contexts) {
    const std::vector<SceneObjectEntity*> links = Object().FindAllInChildren<SceneObjectEntity>();
    _queue.assign(links.begin(), links.end());
    _listener.Renew(contexts.game).AddAnyReachedListener(this);
}

void CameraControlPointManager::OnAnyReached(GameEntity& entity) {
    if (!entity.isCameraCP() || _queue.size() <= 1) return;
    SetHeadActive(false);
    _queue.pop_front();
    SetHeadActive(true);
}

void CameraControlPointManager::SetHeadActive(bool active) {
    _queue.at(0)->Entity()->isActiveCameraCP(active);
}

void WaypointCameraCheckpoints::Describe(Description<WaypointCameraCheckpoints>& type) {
    type.Field("checkpoint", &WaypointCameraCheckpoints::checkpoint).Required();
    type.Field("turnAhead", &WaypointCameraCheckpoints::turnAhead).AtLeast(shortestLeg / 2);
}

void WaypointCameraCheckpoints::OnCreate() {
    if (LevelHasManager()) return;
    // By way of this object it joins the level, which is not yet the active scene.
    SceneObject& manager = GetRuntime().Scenes().CreateObject("CameraCheckpoints", &GetTransform());
    manager.GetTransform().SetParent(nullptr);

    std::vector<Vector3> points{GetTransform().Position()};
    for (const Vector3& waypoint : Object().Get<TweenPath>().WorldWaypoints()) {
        if (Distance(points.back(), waypoint) >= shortestLeg) points.push_back(waypoint);
    }
    if (points.size() == 1) points.push_back(points.back() + GetTransform().Forward());
    points.back() += Normalized(points.back() - points[points.size() - 2]) * runOut;

    Lay(manager.GetTransform(), points);
    manager.Add<CameraControlPointManager>();
}

bool WaypointCameraCheckpoints::LevelHasManager() const {
    return std::ranges::any_of(Object().GetScene().Roots(), [](const SceneObject* root) {
        return root->IsActive() && root->FindInChildren<CameraControlPointManager>();
    });
}

void WaypointCameraCheckpoints::Lay(Transform& parent, std::span<const Vector3> points) const {
    Placement placement{.parent = &parent, .rotation = GetTransform().Rotation()};
    for (std::size_t i = 1; i < points.size(); ++i) {
        const Vector3 leg = points[i] - points[i - 1];
        placement.position = points[i];
        // Facing level, it brings the view down from the sky before the top of a ramp.
        if (Length(Flattened(leg)) > shortestDirection) placement.rotation = LookRotation(Flattened(leg));
        const SceneObject& laid = GetRuntime().Scenes().Instantiate(*checkpoint, placement);
        laid.Get<SphereCollider>().SetRadius(std::min(turnAhead, Length(leg) / 2));
    }
}

}  // namespace Pevrane
