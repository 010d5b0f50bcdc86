/*
 * Turns the fields of the joints into what a link works from: a frame in the body's space, with a
 * least and a most angle about each of its axes. Joint passes its life cycle on to the link, and
 * the hinge and the ball each build their own frame in GetPlay. Their checks turn away axes from
 * which no frame could be made.
 */
#include "engine/physics/joint.h"

#include "engine/physics/solver/link.h"

namespace Engine {
namespace {

/// The rotation that takes x to `first`, and z as near to `second` as can be.
Quaternion FrameOf(Vector3 first, Vector3 second) {
    const Vector3 x = Normalized(first);
    // At right angles to both, which leaves Cross(x, y) as the part of `second` that lies across
    // x. With `first` (0, 1, 0) and `second` (1, 0, 0), y is (0, 0, 1) and z comes out as (1, 0,
    // 0). Parallel inputs would leave y without a direction.
    const Vector3 y = Normalized(Cross(second, x));
    return glm::quat_cast(glm::mat3(x, y, Cross(x, y)));
}

void CheckRange(std::string_view name, Vector2 range) {
    // The order matters beyond tidiness, since a reversed pair would read as free in Play. Equal
    // ends pass and hold the axis at that angle.
    if (range.x > range.y || range.x < -180 || range.y > 180) {
        throw Error("expected '{}' to be the least and then the most degrees, within -180 to 180", name);
    }
}

}  // namespace

void Joint::Describe(Description<Joint>& type) {
    type.ExecutionOrder(engineOrder);
    type.Field("connectedBody", &Joint::_connectedBody);
    type.Field("anchor", &Joint::_anchor);
    type.Field("breakForce", &Joint::_breakForce).Above(0);
    type.Field("breakTorque", &Joint::_breakTorque).Above(0);
    type.Field("collideConnected", &Joint::_collideConnected);
    type.Check([](const Joint& joint) {
        const Rigidbody* body = joint.Object().Find<Rigidbody>();
        // Tested first, because a missing body would equal a null `connectedBody` and the next
        // line would then blame the wrong thing.
        if (!body) throw Error("expected a Rigidbody beside the joint");
        if (body == joint.ConnectedBody()) throw Error("expected 'connectedBody' to be another body");
    });
}

Joint::Joint() = default;
Joint::~Joint() = default;

void Joint::OnCreate() {
    _link = std::make_unique<Physics::Link>(*this);
}

void Joint::OnEnable() {
    if (_link) _link->Enter();
}

void Joint::OnDisable() {
    if (_link) _link->Leave();
}

void Joint::SetConnectedBody(Rigidbody* body) {
    _connectedBody = body;
    // Until OnCreate has made the link, the new body is merely stored.
    if (_link) _link->Bind();
}

void HingeJoint::Describe(Description<HingeJoint>& type) {
    type.Base<Joint>();
    type.Field("axis", &HingeJoint::_axis);
    type.Field("limits", &HingeJoint::_limits);
    type.Check([](const HingeJoint& joint) {
        if (Normalized(joint._axis) == Vector3()) throw Error("expected 'axis' to have a direction");
        if (joint._limits) CheckRange("limits", *joint._limits);
    });
}

Joint::Play HingeJoint::GetPlay() const {
    // The least exceeds the most, which Play reads as free. The y and z of the frame get 0 to 0
    // and so stay locked either way.
    constexpr Vector2 spinning{1, -1};
    const Vector2 limits = _limits.value_or(spinning);
    return {FromToRotation(Axis::right, _axis), {limits.x, 0, 0}, {limits.y, 0, 0}};
}

void BallJoint::Describe(Description<BallJoint>& type) {
    type.Base<Joint>();
    type.Field("twistAxis", &BallJoint::_twistAxis);
    type.Field("swingAxis", &BallJoint::_swingAxis);
    type.Field("twist", &BallJoint::_twist);
    type.Field("swing", &BallJoint::_swing);
    type.Field("sideSwing", &BallJoint::_sideSwing).Range(-85, 85);
    type.Check([](const BallJoint& joint) {
        if (Normalized(Cross(joint._swingAxis, joint._twistAxis)) == Vector3()) {
            throw Error("expected 'swingAxis' to lie across 'twistAxis'");
        }
        CheckRange("twist", joint._twist);
        CheckRange("swing", joint._swing);
        CheckRange("sideSwing", joint._sideSwing);
    });
}

Joint::Play BallJoint::GetPlay() const {
    // FrameOf lays x along the twist axis, z towards the swing axis and y along Cross(swing,
    // twist), hence the side swing in the middle. The default ranges give (-20, -30, -45) and (20,
    // 30, 45).
    return {FrameOf(_twistAxis, _swingAxis), {_twist.x, _sideSwing.x, _swing.x}, {_twist.y, _sideSwing.y, _swing.y}};
}

}  // namespace Engine
