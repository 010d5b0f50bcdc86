#pragma once

#include "engine/physics/rigidbody.h"

namespace Engine {

namespace Physics {
class Simulation;
}

/// Pushes the Rigidbody on its object in every step for as long as it is enabled.
class ConstantForce final : public Behaviour {
public:
    static void Describe(Description<ConstantForce>& type);

    void OnEnable() override;
    void OnDisable() override;

    Vector3 force;        ///< newtons, along the world's axes
    Vector3 localForce;   ///< along the body's own
    Vector3 torque;       ///< newton metres, about the world's axes
    Vector3 localTorque;  ///< about the body's own

private:
    friend class Physics::Simulation;

    void Push() const;

    Ref<Rigidbody> _body;
};

}  // namespace Engine
