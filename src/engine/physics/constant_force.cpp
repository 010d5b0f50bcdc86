/*
 * Applies a steady force and torque to a body. Enabling the behaviour enters it in the
 * simulation's list and disabling takes it out again, while Push hands the body the sum of the
 * world and the local vectors.
 */
#include "engine/physics/constant_force.h"

#include "engine/physics/solver/simulation.h"

namespace Engine {

void ConstantForce::Describe(Description<ConstantForce>& type) {
    type.ExecutionOrder(engineOrder);
    type.Field("force", &ConstantForce::force);
    type.Field("localForce", &ConstantForce::localForce);
    type.Field("torque", &ConstantForce::torque);
    type.Field("localTorque", &ConstantForce::localTorque);
    type.Check([](const ConstantForce& pusher) {
        if (!pusher.Object().Find<Rigidbody>()) throw Error("expected a Rigidbody beside the constant force");
    });
}

void ConstantForce::OnEnable() {
    _body = &Object().Get<Rigidbody>();
    Physics::Simulation::Of(*this).constantForces.push_back(this);
}

void ConstantForce::OnDisable() {
    std::erase(Physics::Simulation::Of(*this).constantForces, this);
}

void ConstantForce::Push() const {
    if (!_body || !_body->IsLive()) return;
    // Read anew at each push, so the local vectors turn with the body.
    const Quaternion rotation = _body->Rotation();
    _body->AddForce(force + rotation * localForce);
    _body->AddTorque(torque + rotation * localTorque);
}

}  // namespace Engine
