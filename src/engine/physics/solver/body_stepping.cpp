#include "engine/physics/solver/body.h"
#include "engine/physics/solver/link.h"
#include "engine/physics/solver/simulation.h"

namespace Engine::Physics {
namespace {

/// No velocity, in metres or radians per second, goes beyond this into the solver.
constexpr float topSpeed = 1000;

/// The share of its radius with which a fast collider is swept. It is stopped a little inside what it hits, so that the
/// next step finds the contact and the full speed of the impact.
constexpr float sweptShare = 0.8f;

/// The metres and degrees within which a jointed body's movement is only a twitch.
constexpr float twitchDistance = 0.03f;
constexpr float twitchAngle = 10;

/// Whether a collider of that core radius moves so far that it may pass through something on the way.
bool IsFast(Vector3 way, float radius) {
    return LengthSquared(way) > radius * radius / 4;
}

/// 1 for each of the three motions from `first` on that is free, and 0 for each that is frozen.
Vector3 Freedom(const std::vector<Motion>& frozen, Motion first) {
    Vector3 freedom{1};
    for (const Motion motion : frozen) {
        const int axis = static_cast<int>(motion) - static_cast<int>(first);
        if (axis >= 0 && axis < 3) freedom[axis] = 0;
    }
    return freedom;
}

/// How far the capsule can go along `way` before it is well into the other, as a share of that way.
float ShareBefore(const PlacedShape& other, Capsule probe, Vector3 way) {
    if (other.GapTo(probe).distance < 0.001f) {
        // It is in contact already, and may slide. Only its middle is kept from going through.
        const Vector3 middle = probe.Centre();
        const float clearance = other.GapTo({middle, middle, probe.radius}).distance + probe.radius;
        probe = {middle, middle, std::clamp(clearance / 2, 0.0f, probe.radius)};
    }
    const std::optional<Gap> hit = other.Cast({probe, Normalized(way), Length(way), AtStart::Miss});
    return hit ? hit->distance / Length(way) : 1;
}

}  // namespace

void Momentum::SetVelocity(Vector3 value) {
    disturbed |= value != velocity;
    dictated = true;
    velocity = value;
}

void Momentum::Add(Vector3 push, ForceMode mode) {
    disturbed |= push != Vector3();
    pushes.at(static_cast<std::size_t>(mode)) += push;
}

void Momentum::Advance(float seconds, float drag, const btMatrix3x3& inverseMass) {
    if (drag > 0) {
        if (drag != _damping.drag || seconds != _damping.seconds) _damping = {drag, seconds, std::exp(-drag * seconds)};
        velocity *= _damping.factor;
    }
    if (!std::exchange(disturbed, false)) return;
    const auto [force, acceleration, impulse, change] = std::exchange(pushes, {});
    velocity += FromBullet(inverseMass * ToBullet(force * seconds + impulse)) + acceleration * seconds + change;
    velocity = IsFinite(velocity) ? ClampLength(velocity, topSpeed) : Vector3();
}

void Body::Withdraw() {
    _thinnest = 0;
    while (!links.empty()) links.back()->Detach();
    _simulation.solver.Remove(_solverBody);
}

void Body::Shift(const Volume& volume) {
    if (!_solverBody.isInWorld()) return;
    _shifting = true;
    if (_solverBody.getCollisionShape() != &_compound) return Withdraw();
    _compound.updateChildTransform(volume.childIndex, ChildPose(volume));
    _simulation.solver.Moved(_solverBody);
}

bool Body::IsSleeping() const {
    return _solverBody.isInWorld() && !_solverBody.isActive() && !linear.disturbed && !angular.disturbed;
}

Vector3 Body::LocalCentreOfMass() const {
    if (_owner._centreOfMass) return *_owner._centreOfMass * _transform.Scale();
    Vector3 centre;
    float total = 0;
    for (const Volume* volume : volumes) {
        if (volume->IsTrigger()) continue;
        const Bounds& box = volume->Placed().shape->bounds;
        const Vector3 size = glm::max(box.Size(), 0.001f);
        const float weight = size.x * size.y * size.z;
        total += weight;
        centre = LerpUnclamped(centre, volume->Offset() * box.Centre(), weight / total);
    }
    return centre;
}

void Body::Build() {
    _centre = LocalCentreOfMass();
    _solverBody.setCollisionShape(&BuildShape());
    _solverBody.setCenterOfMassTransform(SolverPose());
    _solverBody.setInterpolationWorldTransform(SolverPose());
    BuildMass();
    _solverBody.forceActivationState(ACTIVE_TAG);
    _solverBody.setDeactivationTime(0);
    _displaced = true;

    LayerMask layers;
    LayerMask met;
    for (const Volume* volume : volumes) {
        if (volume->IsTrigger() || !_owner._detectCollisions) continue;
        layers = layers | LayerMask::Of(volume->GetLayer());
        met = met | volume->LayersMet();
    }
    _simulation.solver.Add(_solverBody, layers, met);
}

btCollisionShape& Body::BuildShape() {
    while (_compound.getNumChildShapes() > 0) _compound.removeChildShapeByIndex(0);
    const Volume* last = nullptr;
    _thinnest = std::numeric_limits<float>::infinity();
    for (Volume* volume : volumes) {
        if (volume->IsTrigger()) continue;
        volume->childIndex = _compound.getNumChildShapes();
        _compound.addChildShape(ChildPose(*volume), &volume->Placed().shape->ForSolver());
        _thinnest = std::min(_thinnest, volume->Placed().shape->core.radius);
        last = volume;
    }
    _compound.recalculateLocalAabb();
    // A shape that stands for the whole body by itself is much cheaper to collide.
    const bool alone = _compound.getNumChildShapes() == 1 && !_shifting && last->Offset() == Pose{_centre};
    return alone ? last->Placed().shape->ForSolver() : _compound;
}

void Body::BuildMass() {
    const float mass = IsDynamic() ? _owner._mass : 0;
    btVector3 inertia(mass, mass, mass);
    if (mass > 0 && _compound.getNumChildShapes() > 0)
        _solverBody.getCollisionShape()->calculateLocalInertia(mass, inertia);
    _solverBody.setMassProps(mass, inertia * _owner._inertiaScale);
    _solverBody.setCollisionFlags(IsDynamic() ? 0 : btCollisionObject::CF_KINEMATIC_OBJECT);
    _solverBody.setLinearFactor(ToBullet(Freedom(_owner._frozen, Motion::MoveX)));
    _solverBody.setAngularFactor(ToBullet(Freedom(_owner._frozen, Motion::TurnX)));
    _solverBody.updateInertiaTensor();
}

void Body::PrepareStep(float seconds) {
    if (!_solverBody.isInWorld()) Build();
    _swept = _owner._detectionMode == CollisionDetectionMode::Swept && _owner._detectCollisions;
    if (IsDynamic()) {
        PrepareDynamic(seconds);
    } else {
        PrepareKinematic();
    }
    _displaced = false;
}

// The solver takes a kinematic body's velocity from how it differs from its interpolation transform.
void Body::PrepareKinematic() {
    if (_displaced || _owner._kinematicContacts) {
        const btTransform pose = SolverPose();
        const Vector3 way = FromBullet(pose.getOrigin() - _solverBody.getWorldTransform().getOrigin());
        if (HasJumped() || _simulation.IsJump(way)) {
            _simulation.solver.WakeAround(_solverBody);
            _solverBody.setInterpolationWorldTransform(pose);
        }
        _solverBody.setWorldTransform(pose);
        _solverBody.forceActivationState(DISABLE_DEACTIVATION);
    } else if (_solverBody.isActive()) {
        _solverBody.setLinearVelocity({0, 0, 0});
        _solverBody.setAngularVelocity({0, 0, 0});
        _solverBody.forceActivationState(ISLAND_SLEEPING);
    }
}

void Body::PrepareDynamic(float seconds) {
    if (_displaced) {
        if (!_solverBody.isActive()) _simulation.solver.WakeAround(_solverBody);
        _solverBody.setCenterOfMassTransform(SolverPose());
    }
    if (_displaced || linear.disturbed || angular.disturbed) _solverBody.activate();
    if (!_solverBody.isActive()) return;

    ChooseSleepingSpeeds();
    const float inverseMass = _solverBody.getInvMass();
    linear.Advance(seconds, _owner._drag, btMatrix3x3(inverseMass, 0, 0, 0, inverseMass, 0, 0, 0, inverseMass));
    angular.Advance(seconds, _owner._angularDrag, _solverBody.getInvInertiaTensorWorld());
    if (_owner._useGravity) linear.velocity += _simulation.gravity * seconds;
    _solverBody.setLinearVelocity(ToBullet(linear.velocity) * _solverBody.getLinearFactor());
    _solverBody.setAngularVelocity(ToBullet(angular.velocity) * _solverBody.getAngularFactor());
}

// A free body may be meant to drift slowly. Jointed ones never get quite still, and in a heap one limb's twitch would
// keep all the others awake, so speed does not count against a limb that is getting nowhere.
void Body::ChooseSleepingSpeeds() {
    if (links.empty()) return _solverBody.setSleepingThresholds(0.05f, 0.15f);
    if (Distance(_pose.position, _rest.position) < twitchDistance &&
        Angle(_pose.rotation, _rest.rotation) < twitchAngle) {
        return _solverBody.setSleepingThresholds(topSpeed, topSpeed);
    }
    _rest = _pose;
    _solverBody.setSleepingThresholds(0.3f, 1);
}

Vector3 Body::ApproachVelocity(Vector3 point) const {
    const Vector3 arm = point - _pose * _centre;
    if (IsDynamic()) return linear.velocity + Cross(angular.velocity, arm);
    return FromBullet(_solverBody.getVelocityInLocalPoint(ToBullet(arm)));
}

void Body::FinishStep() {
    _jumped = false;
    _travel = {};
    linear.dictated = angular.dictated = false;
    if (!IsDynamic()) return;
    linear.velocity = FromBullet(_solverBody.getLinearVelocity());
    angular.velocity = FromBullet(_solverBody.getAngularVelocity());
    if (!_solverBody.isActive()) return;

    const Pose solved = FromBullet(_solverBody.getWorldTransform());
    _travel = solved.position - _pose * _centre;
    SetTruePose({solved * -_centre, solved.rotation});
    _displaced = false;
    SettleNow(false);
    if (_swept && (_thinnest == 0 || IsFast(_travel, _thinnest))) _simulation.fastBodies.push_back(this);
}

// Most bodies are too slow for any of their colliders to be tested, which the body alone can tell, and the volumes
// tell their solids by their trees, without a look at their colliders.
void Body::StopAtObstacle() {
    if (!_swept || _travel == Vector3() || (_thinnest > 0 && !IsFast(_travel, _thinnest))) return;
    float share = 1;
    for (const Volume* volume : volumes) {
        if (volume->Tree() == &_simulation.solids) share = std::min(share, FreeShare(*volume));
    }
    if (share == 1) return;
    SetTruePose({_pose.position - _travel * (1 - share), _pose.rotation});
    Note();
}

float Body::FreeShare(const Volume& volume) const {
    const float radius = volume.CoreRadius();
    const auto isFast = [&](Vector3 way) { return IsFast(way, radius); };
    if (!isFast(_travel)) return 1;

    Capsule end = volume.Placed().Core();
    end.radius *= sweptShare;
    Bounds reach = end.Box();
    reach.Include(end.Moved(-_travel).Box());
    float share = 1;
    // A limb is held back by nothing that moves, so it need not look among the loose bodies.
    const VolumeTree& candidates = links.empty() ? _simulation.solids : _simulation.fixedSolids;
    candidates.ForEachIn(reach, [&](const Volume& other) {
        // Holding one limb back from another loose body would only tear at its joints.
        if (!volume.Meets(other) || (!links.empty() && (other.IsDynamic() || IsLinkedTo(other.GetBody())))) return;
        const Vector3 way = other.GetBody() ? _travel - other.GetBody()->_travel : _travel;
        if (isFast(way)) share = std::min(share, ShareBefore(other.Placed(), end.Moved(-way), way));
    });
    return share;
}

bool Body::IsLinkedTo(const Body* other) const {
    return other && !_solverBody.checkCollideWith(&other->_solverBody);
}

}  // namespace Engine::Physics
