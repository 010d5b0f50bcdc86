#pragma once

#include <deque>

#include "core/entities/listener_entity.h"
#include "core/entities/processors.h"

namespace Pevrane {

class AddCameraCPComponent final : public FlagLinker<&GameEntity::isCameraCP> {};
class AddSnapPositionComponent final : public FlagLinker<&GameEntity::isSnapPosition> {};

class AddLeanCameraComponent final : public Linker {
public:
    static void Describe(Description<AddLeanCameraComponent>& type);

    void OnEntityCreated(Contexts&, SceneObjectEntity& link) override { link.Entity()->AddLeanCamera(lean); }

    float lean = 0;  ///< degrees; positive leans the head to the left
};

/// Makes the camera checkpoints below it active one after another. The last one stays active.
class CameraControlPointManager final : public Behaviour, public IAnyReachedListener {
public:
    static void Describe(Description<CameraControlPointManager>& type);

    void Init(Contexts& contexts);
    void OnStart() override { SetHeadActive(true); }
    void OnAnyReached(GameEntity& entity) override;

private:
    void SetHeadActive(bool active);

    std::deque<Ref<SceneObjectEntity>> _queue;
    GameListener _listener;
};

/// Lays a camera checkpoint on each waypoint of the path beside it, so that the view follows corners and ramps. It
/// does nothing in a level that brings its own CameraControlPointManager.
class WaypointCameraCheckpoints final : public Behaviour {
public:
    static void Describe(Description<WaypointCameraCheckpoints>& type);

    void OnCreate() override;

    Ref<Template> checkpoint;  ///< with a SphereCollider
    float turnAhead = 4;       ///< metres before a waypoint at which the view begins to turn to the next

private:
    bool LevelHasManager() const;
    void Lay(Transform& parent, std::span<const Vector3> points) const;
};

}  // namespace Pevrane
