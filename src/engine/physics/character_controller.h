#pragma once

#include "engine/physics/collider.h"

namespace Engine {

/// An upright capsule that walks: it slides along walls, climbs steps and slopes, and never falls by itself. With a
/// kinematic Rigidbody on its object it also pushes dynamic bodies aside and is drawn between steps.
class CharacterController final : public CapsuleCollider {
public:
    static void Describe(Description<CharacterController>& type);

    /// Moves at once, as far as static and kinematic colliders allow.
    void Move(Vector3 displacement);
    /// Whether the last move left it standing on something no steeper than the slope limit.
    bool IsGrounded() const { return _grounded; }

private:
    bool Roams() const override { return true; }

    float _stepHeight = 0.3f;  ///< metres
    float _slopeLimit = 45;    ///< degrees
    float _skin = 0.02f;       ///< metres that it keeps away from everything
    bool _grounded = false;
};

}  // namespace Engine
