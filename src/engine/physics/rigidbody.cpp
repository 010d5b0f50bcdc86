/*
 * Gives behaviours their hold on a body in the simulation. Rigidbody keeps the described fields,
 * while its Physics::Body, made by GetBody when first needed, answers for pose, velocity and
 * sleep. Vectors, rotations and plain numbers go through Accepts, so one that is not finite is
 * reported and dropped before it changes anything. Where a new field value concerns the body at
 * once, the setter stores it and then calls Wake, Withdraw or Relink.
 */
#include "engine/physics/rigidbody.h"

#include "engine/physics/solver/body.h"

namespace Engine {
namespace {

// The floor for both the described field and SetMass, so neither lets in a mass of zero.
constexpr double leastMass = 0.0001;

}  // namespace

void Describe(EnumDescription<ForceMode>& type) {
    // Names go by position and must keep the order of the enumerators.
    type.Values({"Force", "Acceleration", "Impulse", "VelocityChange"});
}

void Describe(EnumDescription<CollisionDetectionMode>& type) {
    type.Values({"Discrete", "Swept"});
}

void Describe(EnumDescription<Motion>& type) {
    type.Values({"MoveX", "MoveY", "MoveZ", "TurnX", "TurnY", "TurnZ"});
}

void Rigidbody::Describe(Description<Rigidbody>& type) {
    type.ExecutionOrder(engineOrder);
    type.Field("mass", &Rigidbody::_mass).AtLeast(leastMass);
    type.Field("drag", &Rigidbody::_drag).AtLeast(0);
    type.Field("angularDrag", &Rigidbody::_angularDrag).AtLeast(0);
    type.Field("inertiaScale", &Rigidbody::_inertiaScale).Above(0);
    type.Field("centreOfMass", &Rigidbody::_centreOfMass);
    type.Field("frozen", &Rigidbody::_frozen);
    type.Field("detectionMode", &Rigidbody::_detectionMode);
    type.Field("kinematic", &Rigidbody::_kinematic);
    type.Field("useGravity", &Rigidbody::_useGravity);
    type.Field("detectCollisions", &Rigidbody::_detectCollisions);
    type.Field("kinematicContacts", &Rigidbody::_kinematicContacts);
    type.Field("interpolate", &Rigidbody::_interpolate);
}

Rigidbody::Rigidbody() = default;
Rigidbody::~Rigidbody() = default;

void Rigidbody::OnEnable() {
    GetBody().Enter();
}

void Rigidbody::OnDisable() {
    GetBody().Leave();
}

void Rigidbody::OnReparented() {
    GetBody().Reparent();
}

Vector3 Rigidbody::Position() const {
    return GetBody().TruePose().position;
}

Quaternion Rigidbody::Rotation() const {
    return GetBody().TruePose().rotation;
}

void Rigidbody::SetPosition(Vector3 position) {
    if (Accepts(IsFinite(position), "position")) GetBody().Put(position, Physics::Way::Jump);
}

void Rigidbody::SetRotation(Quaternion rotation) {
    // Any finite length will do: (0, 0, 0, 2) counts as (0, 0, 0, 1).
    if (Accepts(IsFinite(rotation), "rotation")) GetBody().Turn(Normalized(rotation), Physics::Way::Jump);
}

void Rigidbody::MovePosition(Vector3 position) {
    // Differs from SetPosition only in the way it names, Travel instead of Jump; the two rotation
    // setters are paired likewise.
    if (Accepts(IsFinite(position), "position")) GetBody().Put(position, Physics::Way::Travel);
}

void Rigidbody::MoveRotation(Quaternion rotation) {
    if (Accepts(IsFinite(rotation), "rotation")) GetBody().Turn(Normalized(rotation), Physics::Way::Travel);
}

void Rigidbody::FollowPath(Vector3 position, std::optional<Quaternion> rotation) {
    // Each part is vetted on its own, so a rotation that is not finite is dropped while the
    // position still takes effect.
    MovePosition(position);
    if (rotation) MoveRotation(*rotation);
}

Vector3 Rigidbody::CentreOfMass() const {
    return GetBody().CentreOfMass();
}

Vector3 Rigidbody::Velocity() const {
    return GetBody().linear.velocity;
}

void Rigidbody::SetVelocity(Vector3 velocity) {
    // A kinematic body ignores the velocity without a word, but a value that is not finite is
    // reported even then, because Accepts is asked first.
    if (Accepts(IsFinite(velocity), "velocity") && !_kinematic) GetBody().linear.SetVelocity(velocity);
}

Vector3 Rigidbody::AngularVelocity() const {
    return GetBody().angular.velocity;
}

void Rigidbody::SetAngularVelocity(Vector3 velocity) {
    if (Accepts(IsFinite(velocity), "angular velocity") && !_kinematic) GetBody().angular.SetVelocity(velocity);
}

void Rigidbody::AddForce(Vector3 force, ForceMode mode) {
    // On a kinematic body the force is dropped, not saved up: nothing of it is left to act once
    // the body turns dynamic.
    if (Accepts(IsFinite(force), "force") && !_kinematic) GetBody().linear.Add(force, mode);
}

void Rigidbody::AddTorque(Vector3 torque, ForceMode mode) {
    if (Accepts(IsFinite(torque), "torque") && !_kinematic) GetBody().angular.Add(torque, mode);
}

bool Rigidbody::IsSleeping() const {
    return GetBody().IsSleeping();
}

void Rigidbody::SetKinematic(bool kinematic) {
    // The flag is not written here, so SwitchKinematic begins with the old value still in place.
    if (kinematic != _kinematic) GetBody().SwitchKinematic();
}

void Rigidbody::SetMass(float kilograms) {
    if (!Accepts(std::isfinite(kilograms), "mass")) return;
    // `float` is spelled out because the argument and the constant differ in type. A mass of 0 or
    // -5 becomes 0.0001.
    _mass = std::max<float>(kilograms, leastMass);
    GetBody().Withdraw();
}

void Rigidbody::SetDrag(float drag) {
    // A negative drag becomes 0. Only the field changes; the body gets no call, unlike with the
    // mass.
    if (Accepts(std::isfinite(drag), "drag")) _drag = std::max(drag, 0.0f);
}

void Rigidbody::SetAngularDrag(float drag) {
    if (Accepts(std::isfinite(drag), "angular drag")) _angularDrag = std::max(drag, 0.0f);
}

void Rigidbody::SetUseGravity(bool use) {
    // The exchange stores the new value and yields the old one, so the body is woken only by a
    // real change.
    if (std::exchange(_useGravity, use) != use) GetBody().Wake();
}

void Rigidbody::SetFrozen(const std::vector<Motion>& motions) {
    // Compares the order too: the same motions listed in another order count as a change and
    // withdraw the body again.
    if (motions == _frozen) return;
    _frozen = motions;
    GetBody().Withdraw();
}

void Rigidbody::SetDetectCollisions(bool detect) {
    if (std::exchange(_detectCollisions, detect) != detect) GetBody().Relink();
}

Physics::Body& Rigidbody::GetBody() const {
    // Made on demand, since even a const getter may be the first to need it, possibly before
    // OnEnable. The body wants a Rigidbody it can change, hence the cast.
    if (!_body) _body = std::make_unique<Physics::Body>(const_cast<Rigidbody&>(*this));
    return *_body;
}

bool Rigidbody::Accepts(bool finite, std::string_view what) const {
    // Handing the verdict back lets a setter report and decide in a single condition.
    if (!finite) Physics::ReportNotFinite(*this, what);
    return finite;
}

}  // namespace Engine
