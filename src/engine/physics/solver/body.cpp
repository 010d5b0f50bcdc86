#include "engine/physics/solver/body.h"

#include "engine/physics/solver/simulation.h"

namespace Engine::Physics {
namespace {

/// What rounding can do to a pose that is given a new parent. It must not count as moving a dynamic body.
constexpr float positionNoise = 0.0001f;
constexpr float rotationNoise = 0.00001f;

}  // namespace

Body::Body(Rigidbody& owner) : _transform(owner.GetTransform()), _simulation(Simulation::Of(owner)), _owner(owner) {
    _solverBody.setUserPointer(this);
}

Body* Body::Above(const SceneObject* object) {
    for (; object; object = object->Parent()) {
        const Rigidbody* owner = object->Find<Rigidbody>();
        if (owner && owner->_body && owner->_body->_present) return owner->_body.get();
    }
    return nullptr;
}

void Body::PreloadSettling() const {
    Physics::Preload(&_transform, sizeof(Transform));
}

void Body::PreloadFinishing() const {
    PreloadStepping();
    PreloadSettling();
}

void Body::PreloadOwner() const {
    Physics::Preload(&_owner, sizeof(Rigidbody));
}

void Body::PreloadVolumes() const {
    for (const Volume* volume : volumes) volume->Preload();
}

// The solver's first lines hold its pose and its state of activation.
void Body::PreloadStepping() const {
    Physics::Preload(&linear, reinterpret_cast<const char*>(&_compound) - reinterpret_cast<const char*>(&linear));
    Physics::Preload(&_solverBody, 192);
    Physics::Preload(volumes.data(), volumes.size() * sizeof(Volume*));
}

void Body::Enter() {
    _present = _jumped = true;
    _dynamic = !_owner._kinematic;
    _interpolate = _owner._interpolate;
    _shown = TransformPose();
    if (_shown.IsFinite()) {
        _pose = _shown;
    } else {
        ReportNotFinite(_owner, "pose");
    }
    _previous = _pose;
    _smoothing = {};
    _simulation.bodies.push_back(this);
    _transform.AddWatcher(*this);
    RelinkAllBelow();
}

void Body::Leave() {
    Withdraw();
    _present = _noted = false;
    linear = angular = {};
    _transform.RemoveWatcher(*this);
    std::erase(_simulation.bodies, this);
    std::erase(_simulation.notedBodies, this);
    RelinkAllBelow();
}

void Body::Relink() {
    if (!_present) return;
    Withdraw();
    _parent = Above(_owner.Object().Parent());
    for (Volume* volume : volumes) volume->Note();
}

void Body::Reparent() {
    if (!_present) return;
    Relink();
    // A local pose under the old parent cannot be put back, so a kinematic body stays where it was drawn.
    _smoothing = {};
    if (const Pose pose = TransformPose(); !IsDynamic() && pose.IsFinite()) SetTruePose(_shown = pose);
}

void Body::RelinkAllBelow() {
    _owner.Object().ForEachObject([](const SceneObject& object) {
        for (const auto& component : object.Components()) {
            if (const auto* owner = dynamic_cast<const Rigidbody*>(component.get())) {
                if (owner->_body) owner->_body->Relink();
            } else if (const auto* collider = dynamic_cast<const Collider*>(component.get())) {
                if (Volume* volume = Volume::Of(*collider)) volume->Relink();
            }
        }
    });
}

void Body::SwitchKinematic() {
    _simulation.AbsorbMoves();
    _owner._kinematic = !_owner._kinematic;
    _dynamic = !_owner._kinematic;
    linear = angular = {};
    if (!_present) return;
    _previous = _pose;
    _smoothing = {};
    RelinkAllBelow();
    if (_shown == _pose) return;
    _transform.SetPose(_pose.position, _pose.rotation);
    Spread();
}

const Pose& Body::TruePose() {
    if (_present) {
        Absorb();
    } else if (const Pose pose = TransformPose(); pose.IsFinite()) {
        _pose = pose;
    }
    return _pose;
}

Vector3 Body::CentreOfMass() {
    _simulation.Refresh();
    return TruePose() * LocalCentreOfMass();
}

void Body::Put(Vector3 position, Way way) {
    _simulation.AbsorbMoves();
    SetTruePose({position, _pose.rotation});
    _transform.SetPosition(position);
    if (way == Way::Jump || !_simulation.InStep()) {
        _previous.position = position;
        _smoothing.SkipPosition(_transform);
    }
    _jumped |= way == Way::Jump;
    Spread();
}

void Body::Turn(Quaternion rotation, Way way) {
    _simulation.AbsorbMoves();
    SetTruePose({_pose.position, rotation});
    _transform.SetRotation(rotation);
    if (way == Way::Jump || !_simulation.InStep()) {
        _previous.rotation = rotation;
        _smoothing.SkipRotation(_transform);
    }
    // A dynamic body that is only turned, as a projectile is in every step, keeps the way that it has come.
    _jumped |= way == Way::Jump && !IsDynamic();
    Spread();
}

void Body::Spread() {
    _shown = TransformPose();
    _noted = false;
    _simulation.SettleMoves(false);
}

void Body::OnMoved() {
    Note();
    if (!_simulation.settling) {
        for (Volume* volume : volumes) volume->OnBodyMoved();
    }
}

void Body::Note() {
    if (!std::exchange(_noted, true)) _simulation.notedBodies.push_back(this);
}

Pose Body::TransformPose() const {
    const Transform& transform = _transform;
    return {transform.Position(), transform.Rotation()};
}

void Body::SetTruePose(const Pose& pose) {
    if (pose == _pose) return;
    _pose = pose;
    _displaced = true;
    for (Volume* volume : volumes) volume->NoteTravel();
}

void Body::Absorb() {
    if (!std::exchange(_noted, false)) return;
    const Pose now = TransformPose();
    if (!now.IsFinite()) return ReportNotFinite(_owner, "pose");

    // Position and rotation are taken one by one, because the other may still be the one that was drawn.
    const float tolerance = IsDynamic() ? 1 : 0;
    Pose pose = _pose;
    if (Distance(now.position, _shown.position) > positionNoise * tolerance) {
        pose.position = _previous.position = _shown.position = now.position;
        _jumped |= IsDynamic();
    }
    if (glm::length(now.rotation - _shown.rotation) > rotationNoise * tolerance) {
        _shown.rotation = now.rotation;
        pose.rotation = _previous.rotation = Normalized(now.rotation);
    }
    SetTruePose(pose);
}

void Body::Settle(bool onlyDrawn) {
    if (!_noted) return;
    if (IsDynamic()) {
        const float fraction = _simulation.ShownFraction();
        const Pose pose = _interpolate && fraction < 1 ? _previous.Toward(_pose, fraction) : _pose;
        _transform.SetPose(pose.position, pose.rotation);
    } else if (!onlyDrawn) {
        return Absorb();
    }
    _shown = TransformPose();
    _noted = false;
}

// It need not join the list of those that may have changed, which is worked off after the pass. A body below settles as
// it would have once this one had: its own pose goes to its transform whatever its parent's was, and a move of the
// parent after that notes it again.
void Body::SettleNow(bool onlyDrawn) {
    _noted = true;
    _simulation.settling = true;
    Settle(onlyDrawn);
    _simulation.settling = false;
}

void Body::ShowTruePose() {
    if (!IsDynamic()) return _smoothing.BeginStep(_transform);
    if (std::exchange(_previous, _pose) != _pose && _interpolate) SettleNow(false);
}

void Body::ShowBetweenSteps(float fraction) {
    if (!_interpolate) return;
    if (!IsDynamic()) return _smoothing.Show(_transform, fraction, _simulation.LongestMove());
    if (_previous != _pose) SettleNow(true);
}

const Body& Body::Carrier() const {
    return !IsDynamic() && _parent ? _parent->Carrier() : *this;
}

const Body& Body::Outermost() const {
    return _parent ? _parent->Outermost() : *this;
}

bool Body::RidesWith(const Body& other) const {
    const Body& own = Carrier();
    const Body& theirs = other.Carrier();
    if (&own == &theirs) return true;
    // Armour on one bone of a ragdoll would shove the other bones, and so itself, for ever.
    const bool carriedLoosely = (&own != this && own.IsDynamic()) || (&theirs != &other && theirs.IsDynamic());
    return carriedLoosely && &own.Outermost() == &theirs.Outermost();
}

}  // namespace Engine::Physics
