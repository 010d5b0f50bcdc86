#pragma once

#include "engine/physics/rigidbody.h"

namespace Engine {

namespace Physics {
class Link;
}

/// Ties the Rigidbody on its object to another, or to the world. Angles count from the pose that the two bodies had
/// when the joint was created, however they have been animated since. It costs nothing while both are kinematic.
///
/// Under too great a load it breaks: the behaviours on its object hear `OnJointBroken`, and the joint is destroyed.
class Joint : public Behaviour {
public:
    static constexpr float unbreakable = std::numeric_limits<float>::max();

    static void Describe(Description<Joint>& type);
    Joint();
    ~Joint() override;

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    /// Null for the world.
    Rigidbody* ConnectedBody() const { return _connectedBody.Get(); }
    /// Takes the present pose as the one at rest.
    void SetConnectedBody(Rigidbody* body);
    float BreakForce() const { return _breakForce; }
    void SetBreakForce(float newtons) { _breakForce = newtons; }
    float BreakTorque() const { return _breakTorque; }
    void SetBreakTorque(float newtonMetres) { _breakTorque = newtonMetres; }

protected:
    /// How far the body may turn about the x, y and z of `frame`, a rotation in its own space.
    struct Play {
        Quaternion frame;
        Vector3 least;  ///< degrees; free where it exceeds `most`
        Vector3 most;
    };

private:
    friend class Physics::Link;

    virtual Play GetPlay() const = 0;

    Ref<Rigidbody> _connectedBody;
    Vector3 _anchor;  ///< the pivot, in the object's space
    float _breakForce = unbreakable;
    float _breakTorque = unbreakable;
    bool _collideConnected = false;
    std::unique_ptr<Physics::Link> _link;
};

class FixedJoint final : public Joint {
private:
    Play GetPlay() const override { return {}; }
};

class HingeJoint final : public Joint {
public:
    static void Describe(Description<HingeJoint>& type);

private:
    Play GetPlay() const override;

    Vector3 _axis = Axis::right;     ///< in the object's space
    std::optional<Vector2> _limits;  ///< the least and most degrees; none lets it spin
};

/// Each range is the least and the most degrees of a positive turn about its axis.
class BallJoint final : public Joint {
public:
    static void Describe(Description<BallJoint>& type);

private:
    Play GetPlay() const override;

    Vector3 _twistAxis = Axis::up;     ///< along the limb, in the object's space
    Vector3 _swingAxis = Axis::right;  ///< across it: the axis of its widest movement
    Vector2 _twist{-20, 20};
    Vector2 _swing{-45, 45};
    Vector2 _sideSwing{-30, 30};  ///< about Cross(swingAxis, twistAxis); within 85 degrees
};

}  // namespace Engine
