#pragma once

#include <BulletCollision/CollisionShapes/btCompoundShape.h>
#include <BulletDynamics/Dynamics/btRigidBody.h>

#include "engine/physics/rigidbody.h"
#include "engine/physics/solver/ahead.h"
#include "engine/physics/solver/smoothing.h"
#include "engine/physics/solver/volume.h"

namespace Engine::Physics {

class Link;

enum class Way { Jump, Travel };

/// A linear or an angular velocity, and the pushes that wait for the next step.
struct Momentum {
    void SetVelocity(Vector3 value);
    void Add(Vector3 push, ForceMode mode);
    /// Applies drag and the waiting pushes.
    void Advance(float seconds, float drag, const btMatrix3x3& inverseMass);

    Vector3 velocity;
    std::array<Vector3, 4> pushes;  ///< by ForceMode
    bool disturbed = false;
    bool dictated = false;  ///< the velocity has been set since the last step

private:
    /// What is left of the velocity after a step of drag, kept since both seldom change.
    struct Damping {
        float drag = 0;
        float seconds = 0;
        float factor = 1;
    };

    Damping _damping;
};

/// A Rigidbody as the simulation knows it. It keeps the true pose, takes over what others do to the transform, and
/// tells the solver of both just before a step.
/// Its first lines hold what every pass over the bodies reads, so that most passes load three lines of each body and no
/// more.
class alignas(64) Body final : private MoveWatcher {
public:
    explicit Body(Rigidbody& owner);
    static Body& Of(const Rigidbody& owner) { return owner.GetBody(); }
    /// The nearest live body on or above the object.
    static Body* Above(const SceneObject* object);

    void Enter();
    void Leave();
    /// Finds the body above it anew.
    void Relink();
    void Reparent();
    void SwitchKinematic();
    /// Takes it and its joints out of the solver, to be put back at the next step as they will be by then.
    void Withdraw();
    /// One of its solid colliders has a new offset.
    void Shift(const Volume& volume);
    void Wake() { linear.disturbed = true; }

    const Pose& TruePose();
    Vector3 CentreOfMass();
    void Put(Vector3 position, Way way);
    void Turn(Quaternion rotation, Way way);

    /// Takes over what somebody else has done to the transform, if anything.
    void Absorb();
    /// Answers a change that the simulation made to this transform or one above: a dynamic body shows its own pose, and
    /// a kinematic one goes along, unless the change was only for drawing.
    void Settle(bool onlyDrawn);
    /// A dynamic body shows its pose at once; what that moves below it is noted, to be settled after.
    void ShowTruePose();
    void ShowBetweenSteps(float fraction);

    void PrepareStep(float seconds);
    /// Shows the pose that the step has left, as ShowTruePose does.
    void FinishStep();
    /// Takes back the part of the step's travel that went into or through something.
    void StopAtObstacle();
    /// How fast a point of it was going into the step. Valid until FinishStep.
    Vector3 ApproachVelocity(Vector3 point) const;

    /// Asks for what every pass over the bodies reads of it: its first three lines.
    void Preload() const { Physics::Preload(this, 192); }
    /// Asks for what settling reads besides, of the body and of its transform.
    void PreloadSettling() const;
    /// Asks for what a step reads besides, of the body and of the solver's.
    void PreloadStepping() const;
    /// Asks for what finishing a step reads besides: that of a step and that of settling.
    void PreloadFinishing() const;
    /// Asks for what preparing for a step reads of the component, once the body's own lines are there.
    void PreloadOwner() const;
    /// Asks for what finishing a step reads of the colliders, once the body's own lines are there.
    void PreloadVolumes() const;

    Rigidbody& Owner() const { return _owner; }
    bool IsPresent() const { return _present; }
    bool IsDynamic() const { return _present ? _dynamic : !_owner._kinematic; }
    bool IsSleeping() const;
    bool HasJumped() const { return _jumped || Carrier()._jumped; }
    /// Whether the solver has anything to do about its contacts with what cannot be pushed.
    bool WantsContacts() const { return IsDynamic() || _owner._kinematicContacts; }
    /// Whether one is carried by the other, or both by a third. Such bodies never touch, since neither could give way.
    bool RidesWith(const Body& other) const;

    btRigidBody& ForSolver() { return _solverBody; }
    /// Where the solver has the body's origin, in the body's own space.
    Vector3 SolverCentre() const { return _centre; }

private:
    void OnMoved() override;
    void Note();
    /// Settles it in the middle of a pass over the bodies, which would otherwise have to note it and come back.
    void SettleNow(bool onlyDrawn);
    Pose TransformPose() const;
    void SetTruePose(const Pose& pose);
    /// Ends a change that it made to its own transform.
    void Spread();
    void RelinkAllBelow();
    const Body& Carrier() const;
    const Body& Outermost() const;

    Vector3 LocalCentreOfMass() const;
    void Build();
    btCollisionShape& BuildShape();
    void BuildMass();
    btTransform SolverPose() const { return ToBullet(Pose{_pose * _centre, _pose.rotation}); }
    btTransform ChildPose(const Volume& volume) const { return ToBullet(Pose{-_centre} * volume.Offset()); }
    void PrepareKinematic();
    void PrepareDynamic(float seconds);
    void ChooseSleepingSpeeds();
    /// The share of the step's travel that the collider can make.
    float FreeShare(const Volume& volume) const;
    bool IsLinkedTo(const Body* other) const;

    // Read by every pass over the bodies.
    Transform& _transform;
    Simulation& _simulation;
    Body* _parent = nullptr;
    Pose _pose;
    Pose _previous;   ///< the true pose before the last step, from which a dynamic body is drawn
    Vector3 _travel;  ///< how the solver moved it in the last step
    /// The least core radius of its solid colliders, by which a step's travel is fast; 0 while it is not built.
    float _thinnest = 0;
    bool _present = false;
    bool _noted = false;
    bool _dynamic = false;      ///< of the owner, while present
    bool _interpolate = false;  ///< of the owner, while present
    bool _displaced = false;    ///< the solver does not know the true pose yet
    bool _jumped = false;
    bool _shifting = false;  ///< its colliders move about on it
    bool _swept = false;     ///< of the owner, as of the last step: a fast step is held back by what it passes through
    // Read by settling and by the step besides.
    Pose _shown;  ///< the transform's, when it was last looked at

public:
    std::vector<Volume*> volumes;
    // Read by the step.
    Momentum linear;
    Momentum angular;
    std::vector<Link*> links;  ///< those that are in the solver

private:
    Rigidbody& _owner;
    Pose _rest;  ///< where it was when it last moved by more than a twitch
    Smoothing _smoothing;
    Vector3 _centre;
    btCompoundShape _compound{false};
    btRigidBody _solverBody{0, nullptr, &_compound};
};

}  // namespace Engine::Physics
