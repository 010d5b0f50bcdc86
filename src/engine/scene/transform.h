#pragma once

#include <span>
#include <vector>

#include "engine/math/quaternion.h"
#include "engine/scene/component.h"

namespace Engine {

class Scene;

enum class KeepPose { World, Local };

/// Hears that a transform's world pose has changed, once until somebody reads that pose again.
/// It is told in the middle of the change, so it only takes a note.
class MoveWatcher {
public:
    virtual void OnMoved() = 0;

protected:
    ~MoveWatcher() = default;
};

/// An object's pose and its place in the hierarchy. Scale passes down axis by axis, so nothing is ever sheared.
class Transform final : public Component {
public:
    Vector3 LocalPosition() const { return _local.position; }
    Quaternion LocalRotation() const { return _local.rotation; }
    Vector3 LocalScale() const { return _local.scale; }
    void SetLocalPosition(Vector3 position);
    void SetLocalRotation(Quaternion rotation);
    void SetLocalScale(Vector3 scale);
    void SetLocalPose(Vector3 position, Quaternion rotation);

    Vector3 Position() const { return World().position; }
    Quaternion Rotation() const { return World().rotation; }
    Vector3 Scale() const { return World().scale; }
    void SetPosition(Vector3 position);
    void SetRotation(Quaternion rotation);
    void SetPose(Vector3 position, Quaternion rotation);

    Vector3 Right() const { return Rotation() * Axis::right; }
    Vector3 Up() const { return Rotation() * Axis::up; }
    Vector3 Forward() const { return Rotation() * Axis::forward; }
    /// Keeps the rotation when the target is where the transform is.
    void LookAt(Vector3 target, Vector3 up = Axis::up);

    Matrix4 LocalToWorld() const { return Compose(Position(), Rotation(), Scale()); }
    Vector3 PointToWorld(Vector3 local) const { return Position() + Rotation() * (Scale() * local); }
    Vector3 PointToLocal(Vector3 world) const;
    Vector3 DirectionToWorld(Vector3 local) const { return Rotation() * local; }
    Vector3 DirectionToLocal(Vector3 world) const { return Inverse(Rotation()) * world; }

    /// Differs from its last reading whenever the world pose may.
    std::uint32_t Version() const {
        World();
        return _version;
    }
    void AddWatcher(MoveWatcher& watcher);
    void RemoveWatcher(MoveWatcher& watcher);

    Transform* Parent() const { return _parent; }
    Transform& Root();
    /// Becomes the last child and joins the parent's scene; null makes it a root of the scene it is in.
    void SetParent(Transform* parent, KeepPose keep = KeepPose::World);
    /// True for the transform itself as well.
    bool IsWithin(const Transform& ancestor) const;
    /// Valid until a child is added, moved or destroyed.
    std::span<Transform* const> Children() const { return _children; }
    int SiblingIndex() const;
    /// An index past the end makes it the last.
    void SetSiblingIndex(int index);
    /// Follows names separated by '/', where ".." is the parent and "." stays. Inactive objects are found too.
    Transform* FindChild(std::string_view path);
    /// The first object of that name at any depth below this one.
    Transform* FindDescendant(std::string_view name);

private:
    friend class SceneManager;
    friend class SceneObject;

    struct Pose {
        Vector3 position;
        Quaternion rotation;
        Vector3 scale{1};
    };

    const Pose& World() const {
        if (_stale) UpdateWorld();
        return _world;
    }
    void UpdateWorld() const;
    void Moved();
    void Link(Transform* parent, Scene& scene, KeepPose keep);
    std::vector<Transform*>& Siblings() const;

    // What a move reads comes first: a move reaches every transform below, most of which are not read in between.
    mutable bool _stale = true;
    mutable bool _freshBelow = false;  ///< whether a child may be up to date; none is while this is false
    mutable std::uint32_t _version = 0;
    Transform* _parent = nullptr;
    MoveWatcher* _watcher = nullptr;  ///< the first; a transform seldom has more
    std::vector<Transform*> _children;
    Pose _local;
    mutable Pose _world;
    std::vector<MoveWatcher*> _moreWatchers;
};

}  // namespace Engine
