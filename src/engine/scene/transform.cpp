/*
 * Keeps local poses as the source and works out world poses from them on demand. Setters write
 * _local and call Moved, which marks the transform and any fresh ones below it as stale and tells
 * watchers; UpdateWorld later rebuilds the world pose from the parent's. Setters in world space
 * first convert through the parent. A change of parent is checked in SetParent and handed to the
 * scene manager, while Link does the relinking.
 */
#include "engine/scene/transform.h"

#include "engine/scene/runtime.h"

namespace Engine {
namespace {

/// Divides axis by axis, and gives `otherwise` on an axis that is scaled to nothing.
Vector3 Unscaled(Vector3 v, Vector3 scale, Vector3 otherwise) {
    for (int axis = 0; axis < 3; ++axis) {
        // With v (6, 5, 4), scale (2, 0, 1) and otherwise (0, 0, 0), the result is (3, 0, 4).
        if (scale[axis] != 0) otherwise[axis] = v[axis] / scale[axis];
    }
    return otherwise;
}

}  // namespace

void Transform::SetLocalPosition(Vector3 position) {
    _local.position = position;
    Moved();
}

void Transform::SetLocalRotation(Quaternion rotation) {
    _local.rotation = rotation;
    Moved();
}

void Transform::SetLocalScale(Vector3 scale) {
    _local.scale = scale;
    Moved();
}

void Transform::SetLocalPose(Vector3 position, Quaternion rotation) {
    _local.position = position;
    _local.rotation = rotation;
    Moved();
}

void Transform::SetPosition(Vector3 position) {
    SetLocalPosition(_parent ? _parent->PointToLocal(position) : position);
}

void Transform::SetRotation(Quaternion rotation) {
    SetLocalRotation(Normalized(_parent ? Inverse(_parent->Rotation()) * rotation : rotation));
}

// Both parts are worked out as SetPosition and SetRotation would, with one look at the parent.
void Transform::SetPose(Vector3 position, Quaternion rotation) {
    if (_parent) {
        const Pose& above = _parent->World();
        const Quaternion inverse = Inverse(above.rotation);
        _local.position = Unscaled(inverse * (position - above.position), above.scale, {});
        _local.rotation = Normalized(inverse * rotation);
    } else {
        _local.position = position;
        _local.rotation = Normalized(rotation);
    }
    Moved();
}

void Transform::LookAt(Vector3 target, Vector3 up) {
    const Vector3 direction = Normalized(target - Position());
    // A zero direction gives nothing to face, so the rotation stays.
    if (direction != Vector3()) SetRotation(LookRotation(direction, up));
}

Vector3 Transform::PointToLocal(Vector3 world) const {
    // Undoes UpdateWorld in reverse: position, rotation, then scale. Under an unrotated transform
    // at x = 10 with scale 2, world x = 14 becomes local x = 2.
    return Unscaled(DirectionToLocal(world - Position()), Scale(), {});
}

void Transform::AddWatcher(MoveWatcher& watcher) {
    // Moved stays silent on a stale transform, so the world pose is brought up to date for the
    // next change to be heard.
    World();
    if (_watcher) {
        _moreWatchers.push_back(&watcher);
    } else {
        _watcher = &watcher;
    }
}

void Transform::RemoveWatcher(MoveWatcher& watcher) {
    if (_watcher != &watcher) return (void)std::erase(_moreWatchers, &watcher);
    // The oldest of the others moves up, which keeps the rule that _moreWatchers is empty whenever
    // _watcher is null.
    _watcher = _moreWatchers.empty() ? nullptr : _moreWatchers.front();
    if (_watcher) _moreWatchers.erase(_moreWatchers.begin());
}

Transform& Transform::Root() {
    return _parent ? _parent->Root() : *this;
}

void Transform::SetParent(Transform* parent, KeepPose keep) {
    if (parent == _parent) return;
    // IsWithin counts the transform itself, so this also refuses making it its own parent.
    if (parent && parent->IsWithin(*this)) {
        throw Error("{} cannot be put under {}, which is within it", Object().Path(), parent->Object().Path());
    }
    GetRuntime().Scenes().Reparent(*this, parent, (parent ? parent : this)->Object().GetScene(), keep);
}

void Transform::Link(Transform* parent, Scene& scene, KeepPose keep) {
    // Copied before anything changes, as it depends on the old parent.
    const Pose world = World();
    // Siblings() goes by the current parent and scene, so the removal must come before both change
    // and the insertion after.
    std::erase(Siblings(), this);
    _parent = parent;
    Object().ForEachObject([&](SceneObject& object) { object._scene = &scene; });
    Siblings().push_back(this);
    if (keep == KeepPose::World) {
        // On an axis where the new parent's scale is zero, the old local scale is kept.
        _local.scale = parent ? Unscaled(world.scale, parent->Scale(), _local.scale) : world.scale;
        SetPose(world.position, world.rotation);
    }
    // Needed when the local pose is kept, since the world pose changes with the parent; after
    // SetPose it returns at once.
    Moved();
}

bool Transform::IsWithin(const Transform& ancestor) const {
    return this == &ancestor || (_parent && _parent->IsWithin(ancestor));
}

int Transform::SiblingIndex() const {
    return static_cast<int>(std::ranges::find(Siblings(), this) - Siblings().begin());
}

void Transform::SetSiblingIndex(int index) {
    std::vector<Transform*>& siblings = Siblings();
    std::erase(siblings, this);
    // Clamped to the size after removal, so with four siblings an index of 3 or more means last.
    siblings.insert(siblings.begin() + std::clamp<std::ptrdiff_t>(index, 0, std::ssize(siblings)), this);
}

Transform* Transform::FindChild(std::string_view path) {
    const std::size_t slash = path.find('/');
    const std::string_view name = path.substr(0, slash);
    // Takes the rest of the path from the object just reached. For "Gate/Leaf" the first child
    // named Gate is settled on; a second Gate is not tried.
    const auto onward = [&](Transform* next) {
        return next && slash != path.npos ? next->FindChild(path.substr(slash + 1)) : next;
    };
    if (name.empty() || name == ".") return onward(this);
    if (name == "..") return onward(_parent);
    for (Transform* child : _children) {
        if (child->Object().Name() == name) return onward(child);
    }
    return nullptr;
}

Transform* Transform::FindDescendant(std::string_view name) {
    for (Transform* child : _children) {
        if (child->Object().Name() == name) return child;
        if (Transform* found = child->FindDescendant(name)) return found;
    }
    return nullptr;
}

void Transform::UpdateWorld() const {
    _world = _local;
    if (_parent) {
        const Pose& above = _parent->World();
        _world = {above.position + above.rotation * (above.scale * _local.position), above.rotation * _local.rotation,
                  above.scale * _local.scale};
        // Tells the parent that a child has been read, so its next Moved must go down to the
        // children.
        _parent->_freshBelow = true;
    }
    _stale = false;
    ++_version;
}

// Everything below a stale transform is stale too, so a second change costs nothing, and so do the children when none
// has been read since the last change.
void Transform::Moved() {
    if (_stale) return;
    _stale = true;
    if (_watcher) {
        _watcher->OnMoved();
        for (MoveWatcher* watcher : _moreWatchers) watcher->OnMoved();
    }
    // The flag is cleared as the children are marked, and is set again when one of them is next
    // worked out.
    if (!std::exchange(_freshBelow, false)) return;
    for (Transform* child : _children) child->Moved();
}

std::vector<Transform*>& Transform::Siblings() const {
    return _parent ? _parent->_children : Object().GetScene()._roots;
}

}  // namespace Engine
