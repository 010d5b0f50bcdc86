/*
 * Ties two bodies, or one body and the world, by a constraint that is in the solver only while
 * both ends can take part. Binding records where the anchor sits, each step makes the constraint
 * if it is missing, and detaching removes it but keeps those frames, so that a later step can make
 * it again. The solver writes its load into the link, and breaking is judged by that.
 */
#include "engine/physics/solver/link.h"

#include "engine/physics/solver/simulation.h"

namespace Engine::Physics {
namespace {

/// The share of a gap between the two anchors that one step closes.
constexpr float gapClosing = 0.6f;

/// A frame of the body's object, as the solver wants it: scaled, and measured from the centre of mass.
btTransform SolverFrame(const Body& body, const Pose& frame) {
    return ToBullet(Pose{frame.position * body.Owner().GetTransform().Scale() - body.SolverCentre(), frame.rotation});
}

}  // namespace

Link::Link(Joint& joint) : _joint(joint), _simulation(Simulation::Of(joint)), _owner(&joint.Object().Get<Rigidbody>()) {
    Bind();
}

void Link::Enter() {
    _simulation.links.push_back(this);
}

// A frame in the world is forgotten here, so on return the joint holds to wherever its body then
// is; a frame on a connected body is kept.
void Link::Leave() {
    Detach();
    std::erase(_simulation.links, this);
    if (!_joint._connectedBody) _otherFrame.reset();
}

void Link::Bind() {
    Detach();
    _ownFrame = {_joint._anchor, _joint.GetPlay().frame};
    _otherFrame.reset();
    if (!_joint._connectedBody) return;
    const Transform& own = _joint.GetTransform();
    const Transform& other = _joint._connectedBody->GetTransform();
    _otherFrame = {other.PointToLocal(own.PointToWorld(_ownFrame.position)),
                   Inverse(other.Rotation()) * own.Rotation() * _ownFrame.rotation};
}

void Link::PrepareStep() {
    if (_constraint || !_owner) return;
    const Ref<Rigidbody>& connected = _joint._connectedBody;
    if (_owner->IsKinematic() && (!connected || connected->IsKinematic())) return;
    Body& own = Body::Of(*_owner);
    Body* other = connected ? &Body::Of(*connected) : nullptr;
    // A connected body that is null though its lifetime is set does not count as the world, so the
    // joint holds nothing then.
    const bool held = other ? other->IsPresent() && other != &own : !connected.GetLifetime().IsSet();
    if (own.IsPresent() && held) Attach(own, other);
}

void Link::Attach(Body& own, Body* other) {
    if (!_otherFrame) {
        _otherFrame = own.TruePose() * Pose{_ownFrame.position * _joint.GetTransform().Scale(), _ownFrame.rotation};
    }
    // The other body, or the ground, is the solver's A and the joint's own is B, an order that the
    // limits and the breaking force both rely on.
    _constraint.emplace(other ? other->ForSolver() : _simulation.solver.Ground(), own.ForSolver(),
                        other ? SolverFrame(*other, *_otherFrame) : ToBullet(*_otherFrame),
                        SolverFrame(own, _ownFrame));
    SetLimits();
    _load = {{0, 0, 0}, {0, 0, 0}, {0, 0, 0}, {0, 0, 0}};
    _constraint->setJointFeedback(&_load);
    _simulation.solver.Add(*_constraint, _joint._collideConnected);
    _attached = {&own, other};
    for (Body* body : _attached) {
        if (body) body->links.push_back(this);
    }
}

void Link::SetLimits() {
    // The solver measures the other body's turn against this one, so the signs are the other way round.
    const Joint::Play play = _joint.GetPlay();
    // A play of -20 to 45 becomes -45 to 20 here, since negating a range also swaps its ends.
    _constraint->setAngularLowerLimit(ToBullet(play.most * -Radians(1)));
    _constraint->setAngularUpperLimit(ToBullet(play.least * -Radians(1)));
    for (int axis = 0; axis < 3; ++axis) {
        _constraint->setLimit(axis, 0, 0);
        _constraint->setParam(BT_CONSTRAINT_STOP_ERP, gapClosing, axis);
    }
}

void Link::Detach() {
    if (!_constraint) return;
    _simulation.solver.Remove(*_constraint);
    _constraint.reset();
    for (Body* body : std::exchange(_attached, {})) {
        if (body) std::erase(body->links, this);
    }
}

std::optional<float> Link::BreakingForce() const {
    if (!_constraint || std::min(_joint._breakForce, _joint._breakTorque) == Joint::unbreakable) return std::nullopt;
    // The solver gives the torque about the centre of mass, which includes the force's own leverage.
    const btVector3& force = _load.m_appliedForceBodyB;
    const btVector3 arm =
        _constraint->getRigidBodyB().getWorldTransform().getBasis() * _constraint->getFrameOffsetB().getOrigin();
    // A force of (0, 10, 0) on an arm of (2, 0, 0) has a leverage of 20 about z, so a reported 25
    // leaves 5 to compare.
    const btVector3 torque = _load.m_appliedTorqueBodyB - arm.cross(force);
    if (force.length() <= _joint._breakForce && torque.length() <= _joint._breakTorque) return std::nullopt;
    return force.length();
}

}  // namespace Engine::Physics
