#pragma once

#include <BulletDynamics/ConstraintSolver/btGeneric6DofSpring2Constraint.h>

#include "engine/physics/joint.h"
#include "engine/physics/solver/body.h"

namespace Engine::Physics {

/// A joint as the simulation knows it. It is in the solver only while it has something to hold.
class Link {
public:
    /// Throws when the joint's object has no body.
    explicit Link(Joint& joint);

    void Enter();
    void Leave();
    /// Takes the bodies' present poses as the ones at rest.
    void Bind();
    void Detach();

    void PrepareStep();
    /// The force on it in the last step, if that or the torque was too great.
    std::optional<float> BreakingForce() const;
    Joint& GetJoint() const { return _joint; }
    /// The body on the joint's object, and the one that it is tied to: null for the world.
    std::pair<Rigidbody*, Rigidbody*> Bodies() const { return {_owner.Get(), _joint._connectedBody.Get()}; }

private:
    void Attach(Body& own, Body* other);
    void SetLimits();

    Joint& _joint;
    Simulation& _simulation;
    Ref<Rigidbody> _owner;
    Pose _ownFrame;                   ///< in the space of the object, before scaling
    std::optional<Pose> _otherFrame;  ///< likewise; a frame in the world waits for the first step, when all is in place
    std::array<Body*, 2> _attached{};
    btJointFeedback _load;
    std::optional<btGeneric6DofSpring2Constraint> _constraint;
};

}  // namespace Engine::Physics
