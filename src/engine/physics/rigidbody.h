#pragma once

#include "engine/physics/force_mode.h"
#include "engine/scene/behaviour.h"
#include "engine/tween/animatable.h"

namespace Engine {

namespace Physics {
class Body;
}

enum class CollisionDetectionMode {
    Discrete,  ///< looks only where each step ends, so a fast body can pass through a thin one
    Swept,     ///< also looks along the way, which costs nothing while the body is slow
};
void Describe(EnumDescription<CollisionDetectionMode>& type);

/// A way in which a body can move, along or about an axis of the world.
enum class Motion { MoveX, MoveY, MoveZ, TurnX, TurnY, TurnZ };
void Describe(EnumDescription<Motion>& type);

/// Makes one body of the colliders on its object and on those below it that have no nearer body. A dynamic body drives
/// its transform. A kinematic one follows its transform and pushes dynamic bodies aside.
///
/// Outside physics steps the transform shows a pose between the last two steps; `Position` and `Rotation` are always
/// the true ones. Setting the transform, or one above it, moves the body too. Values that are not finite are reported
/// and ignored.
class Rigidbody final : public Behaviour, public IPathBody {
public:
    static void Describe(Description<Rigidbody>& type);
    Rigidbody();
    ~Rigidbody() override;

    void OnEnable() override;
    /// The body forgets its velocities and the forces that were waiting.
    void OnDisable() override;
    void OnReparented() override;

    Vector3 Position() const;
    Quaternion Rotation() const;
    /// Puts the body there at once, touching nothing on the way. Dynamic bodies below it stay where they are.
    void SetPosition(Vector3 position);
    void SetRotation(Quaternion rotation);
    /// The same, but as a movement: it is drawn smoothly and meets the triggers on its way, and a kinematic body
    /// pushes.
    void MovePosition(Vector3 position);
    void MoveRotation(Quaternion rotation);
    void FollowPath(Vector3 position, std::optional<Quaternion> rotation) override;
    /// In world space.
    Vector3 CentreOfMass() const;

    /// A kinematic body has no velocity, and ignores both velocities and forces.
    Vector3 Velocity() const;
    /// The body does not bounce in the next step, so one that is steered this way lies still against others.
    void SetVelocity(Vector3 velocity);
    /// In radians per second, about the world's axes.
    Vector3 AngularVelocity() const;
    void SetAngularVelocity(Vector3 velocity);
    /// Acts in the next step, and wakes the body.
    void AddForce(Vector3 force, ForceMode mode = ForceMode::Force);
    void AddTorque(Vector3 torque, ForceMode mode = ForceMode::Force);
    bool IsSleeping() const;

    bool IsKinematic() const { return _kinematic; }
    /// Either way the body starts at rest, in the pose it is in.
    void SetKinematic(bool kinematic);
    float Mass() const { return _mass; }
    void SetMass(float kilograms);
    float Drag() const { return _drag; }
    void SetDrag(float drag);
    float AngularDrag() const { return _angularDrag; }
    void SetAngularDrag(float drag);
    bool UsesGravity() const { return _useGravity; }
    void SetUseGravity(bool use);
    const std::vector<Motion>& Frozen() const { return _frozen; }
    /// `SetFrozen({})` frees the body.
    void SetFrozen(const std::vector<Motion>& motions);
    bool DetectsCollisions() const { return _detectCollisions; }
    /// While off, its colliders touch nothing and no query finds them.
    void SetDetectCollisions(bool detect);
    CollisionDetectionMode DetectionMode() const { return _detectionMode; }
    void SetDetectionMode(CollisionDetectionMode mode) { _detectionMode = mode; }

private:
    friend class Physics::Body;

    Physics::Body& GetBody() const;
    /// Reports a value that is not finite.
    bool Accepts(bool finite, std::string_view what) const;

    float _mass = 1;             ///< kilograms
    float _drag = 0;             ///< per second: speed falls to 1/e in 1/drag seconds
    float _angularDrag = 0.05f;  ///< the same for turning
    float _inertiaScale = 1;     ///< how much harder it is to turn than its shape says; steadies jointed bodies
    std::optional<Vector3> _centreOfMass;  ///< local; by default that of the solid colliders
    std::vector<Motion> _frozen;
    CollisionDetectionMode _detectionMode = CollisionDetectionMode::Swept;
    bool _kinematic = false;
    bool _useGravity = true;
    bool _detectCollisions = true;
    bool _kinematicContacts = false;  ///< while kinematic, it also reports contacts with what is static or kinematic
    bool _interpolate = true;         ///< whether it is drawn between steps
    mutable std::unique_ptr<Physics::Body> _body;
};

}  // namespace Engine
