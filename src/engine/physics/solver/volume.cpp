/*
 * Keeps a collider's shape, pose, tree leaves and solver object in step with its transform and its
 * body. A change only sets flags and queues the volume in the simulation's notedVolumes; Refresh
 * does the work later, either following the body's pose or measuring everything anew. Measuring
 * comes first, since the leaves and the solver object are both made from the placement it leaves.
 * A change of body or shape goes through Withdraw, which takes the old state out of the solver and
 * notes the volume.
 */
#include "engine/physics/solver/volume.h"

#include "engine/physics/solver/simulation.h"
#include "engine/scene/runtime.h"

namespace Engine::Physics {

void ReportNotFinite(const Component& component, std::string_view what) {
    component.GetRuntime().Log().Report(fmt::format("{}: ignored a {} that is not finite", Identify(component), what));
}

Volume::Volume(Collider& collider)
    : _roams(collider.Roams()), _collider(collider), _simulation(Simulation::Of(collider)) {}

// Defined here because the header only declares btCollisionObject, which the unique pointer must
// know in full to delete.
Volume::~Volume() = default;

void Volume::PreloadParts() const {
    Physics::Preload(reinterpret_cast<const char*>(this) + 128, sizeof(Volume) - 128);
    if (_placement.shape) Physics::Preload(_placement.shape.get(), sizeof(Shape));
}

void Volume::PreloadLeaves() const {
    if (_leaf.node) Physics::Preload(_leaf.node, sizeof(btDbvtNode));
}

void Volume::Enter() {
    // Set before anything is noted, since NoteTravel passes over a volume that is not present.
    _present = _arrived = true;
    _id = _simulation.NextId();
    _simulation.volumes.push_back(this);
    _collider.GetTransform().AddWatcher(*this);
    Relink();
    Note();
}

void Volume::Leave() {
    Withdraw();
    // Leaving the body also restores the transform watcher that a volume on its body's own object
    // had given up, so the removal below has one to remove.
    SetBody(nullptr);
    _present = false;
    UpdateLeaf();
    _collider.GetTransform().RemoveWatcher(*this);
    std::erase(_simulation.volumes, this);
    if (std::exchange(_noted, false)) std::erase(_simulation.notedVolumes, this);
}

void Volume::Relink() {
    if (_present) SetBody(Body::Above(&_collider.Object()));
}

void Volume::SetBody(Body* body) {
    if (body == _body) return;
    // Withdraws from the old body here, and from the new one at the end, as both have to be put
    // together again.
    Withdraw();
    if (_body) std::erase(_body->volumes, this);
    _body = body;
    const bool onBodyObject = _body && &_body->Owner().Object() == &_collider.Object();
    if (onBodyObject != std::exchange(_onBodyObject, onBodyObject)) {
        Transform& transform = _collider.GetTransform();
        onBodyObject ? transform.RemoveWatcher(*this) : transform.AddWatcher(*this);
    }
    if (_body) _body->volumes.push_back(this);
    Withdraw();
}

void Volume::Withdraw() {
    if (_body && !IsTrigger()) _body->Withdraw();
    if (_standing) _simulation.solver.Remove(*_standing);
    Note();
}

void Volume::DropShape() {
    // Withdraw passes over the body of a trigger, so the body is withdrawn here whatever the
    // volume is.
    if (_body) _body->Withdraw();
    Withdraw();
    _placement.shape.reset();
}

void Volume::Note() {
    _changed = true;
    NoteTravel();
}

void Volume::NoteTravel() {
    if (_present && !std::exchange(_noted, true)) _simulation.notedVolumes.push_back(this);
}

void Volume::OnMoved() {
    Note();
}

// Bodies that put their transforms where they stand, or where they are drawn, change no volume's shape or offset, and
// its pose only through its body, which notes it. A volume on its body's own object need not hear of that, and
// settling moves bodies far more often than anything else does, so such a volume does not watch the transform itself:
// the body hears of every move and passes on those that it did not make.
void Volume::OnBodyMoved() {
    if (_onBodyObject) Note();
}

void Volume::Refresh() {
    if (!_changed) {
        if (Follow() && _tree) {
            _tree->Update(*this, _leaf);
            if (_fixedLeaf.node) _simulation.fixedSolids.Update(*this, _fixedLeaf);
        }
    } else {
        const bool moved = Measure();
        UpdateLeaf();
        if (!_body && !IsTrigger() && (moved || !_standing || !_standing->getBroadphaseHandle())) Stand();
    }
    // Cleared last, because a rebuilt shape notes the volume again on the way. With _noted still
    // set, that does not queue it a second time.
    _noted = _changed = false;
}

// What decides its shape, its layer, its offset and its tree is noted as a change, so only the pose can differ.
bool Volume::Follow() {
    const Pose pose = _body->TruePose() * _offset;
    if (pose == _placement.pose) return false;
    _placement.Place(pose);
    return true;
}

const PlacedShape& Volume::Current() {
    if (_present) {
        _simulation.Refresh();
    } else {
        Measure();
    }
    return _placement;
}

bool Volume::Measure() {
    _layer = _collider.Object().GetLayer();
    _layersMet = _simulation.LayersMetBy(_layer);

    const Vector3 scale = _collider.GetTransform().Scale();
    const bool convex = IsTrigger() || IsDynamic();
    const Shape* shape = _placement.shape.get();
    // A scale that is not finite never replaces an existing shape; without one, the shape is built
    // at scale 1. Convexity matters only to shapes made from a mesh.
    const bool reshaped = !shape || (scale != _scale && IsFinite(scale)) || (shape->fromMesh && convex != _convex);
    _convex = convex;
    if (reshaped) UpdateShape(IsFinite(scale) ? scale : Vector3(1));

    // Measured after the shape, since it multiplies the centre by the _scale that UpdateShape may
    // just have set. An offset that is not finite is dropped and the last one stays.
    const Pose offset = MeasureOffset();
    if (!offset.IsFinite() || !IsFinite(scale)) {
        ReportNotFinite(_collider, "pose");
    } else if (offset != _offset) {
        _offset = offset;
        if (_body && !IsTrigger()) _body->Shift(*this);
    }

    const Pose pose = _body ? _body->TruePose() * _offset : _offset;
    if (!reshaped && pose == _placement.pose) return false;
    _placement.Place(pose);
    return true;
}

void Volume::UpdateShape(Vector3 scale) {
    // Has to come before the old shape is replaced, while the solver may still refer to it. It
    // also makes Stand add the object again with the new shape.
    Withdraw();
    _scale = scale;
    _placement.shape = _collider.MakeShape(scale, _convex);
    _placement.shape->ForSolver().setUserPointer(this);
    _coreRadius = _placement.shape->core.radius;
}

// From local poses, so that the offset stays the same to the last bit while only the body moves.
Pose Volume::MeasureOffset() const {
    const Transform* transform = &_collider.GetTransform();
    Pose offset{_scale * _collider.Centre()};
    if (!_body) return Pose{transform->Position(), transform->Rotation()} * offset;
    // Climbs to the body's transform, or to a root. With _scale 2, centre (0, 1, 0), local
    // position (3, 0, 0), no rotation and a parent scale of 2, the offset goes from (0, 2, 0) to
    // (6, 2, 0).
    for (; transform != &_body->Owner().GetTransform() && transform->Parent(); transform = transform->Parent()) {
        offset = Pose{transform->Parent()->Scale() * transform->LocalPosition(), transform->LocalRotation()} * offset;
    }
    return offset;
}

void Volume::UpdateLeaf() {
    VolumeTree* tree = IsTrigger() ? &_simulation.triggers : &_simulation.solids;
    if (!_present || (_body && !_body->Owner().DetectsCollisions())) tree = nullptr;
    if (tree != _tree) {
        if (_tree) _tree->Remove(_leaf);
        _tree = tree;
        if (_tree) _tree->Add(*this, _leaf);
    } else if (_tree) {
        _tree->Update(*this, _leaf);
    }
    UpdateFixedLeaf();
}

void Volume::UpdateFixedLeaf() {
    // Reads _tree, so UpdateLeaf must have chosen it first. A volume that is in no tree loses this
    // leaf too.
    const bool fixed = _tree == &_simulation.solids && !IsDynamic();
    if (!fixed) {
        if (_fixedLeaf.node) _simulation.fixedSolids.Remove(_fixedLeaf);
    } else if (!_fixedLeaf.node) {
        _simulation.fixedSolids.Add(*this, _fixedLeaf);
    } else {
        _simulation.fixedSolids.Update(*this, _fixedLeaf);
    }
}

void Volume::Stand() {
    if (!_standing) _standing = std::make_unique<btCollisionObject>();
    _standing->setWorldTransform(ToBullet(_placement.pose));
    // An object with a broadphase handle is already in the solver with its present shape, so only
    // its pose is passed on.
    if (_standing->getBroadphaseHandle()) return _simulation.solver.Moved(*_standing);
    _standing->setCollisionShape(&_placement.shape->ForSolver());
    _standing->forceActivationState(ISLAND_SLEEPING);
    _simulation.solver.Add(*_standing, LayerMask::Of(_layer), _layersMet);
}

void Volume::BeginStep() {
    const bool jumped = (_body && _body->HasJumped()) || _simulation.IsJump(Travel());
    // Starting the way anew makes the travel zero, so an arrival or a jump does not count as
    // passing through what lies between. With the way starting at x = 0, a volume enabled at x =
    // 100 would otherwise seem to have crossed 100 units.
    if (std::exchange(_arrived, false) || jumped) EndStep();
}

bool Volume::IsDynamic() const {
    return _body && _body->IsDynamic();
}

bool Volume::IsApartFrom(const Volume& other) const {
    // Unless both have a body, they are apart as long as they are not the same volume.
    return _body && other._body ? !_body->RidesWith(*other._body) : this != &other;
}

}  // namespace Engine::Physics
