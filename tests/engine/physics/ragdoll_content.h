#pragma once

#include <string_view>

namespace Engine {

/// A template: eleven kinematic bones under a standing body, whose feet are at its origin.
inline constexpr std::string_view ragdollTemplate = R"(
name: Doll
layer: Enemy
components:
  Rigidbody: {kinematic: true}
  CapsuleCollider: {radius: 0.3, height: 1.8, centre: [0, 0.9, 0]}
children:
  - name: Hips
    layer: Ragdoll
    at: [0, 0.95, 0]
    components:
      Rigidbody: {mass: 3.1, kinematic: true, drag: 0.05, angularDrag: 1.9, inertiaScale: 4}
      CapsuleCollider: {radius: 0.12, height: 0.36, axis: X}
    children:
      - {name: LeftThigh, use: leg, at: [-0.11, -0.07, 0], components: {BallJoint: {connectedBody: ..}}}
      - {name: RightThigh, use: leg, at: [0.11, -0.07, 0], components: {BallJoint: {connectedBody: ..}}}
      - name: Chest
        use: bone
        at: [0, 0.12, 0]
        components:
          Rigidbody: {mass: 3.1}
          CapsuleCollider: {radius: 0.14, height: 0.42, centre: [0, 0.2, 0]}
          BallJoint: {connectedBody: .., swing: [-20, 40], sideSwing: [-20, 20]}
        children:
          - name: Head
            use: bone
            at: [0, 0.42, 0]
            components:
              CapsuleCollider: {radius: 0.12, height: 0.26, centre: [0, 0.13, 0]}
              BallJoint: {connectedBody: ..}
          - {name: LeftArm, use: arm, at: [-0.22, 0.35, 0], turn: [0, 0, -60], components: {BallJoint: {connectedBody: ..}}}
          - {name: RightArm, use: arm, at: [0.22, 0.35, 0], turn: [0, 0, 60], components: {BallJoint: {connectedBody: ..}}}
)";

/// The templates that it is made of, by path.
inline constexpr std::pair<const char*, std::string_view> ragdollParts[] = {
    {"bone", R"(
components:
  Rigidbody: {mass: 1.25, kinematic: true, drag: 0.05, angularDrag: 1.9, inertiaScale: 4}
  CapsuleCollider: {radius: 0.06, height: 0.3, centre: [0, -0.15, 0]}
)"},
    {"arm", R"(
use: bone
components:
  BallJoint: {swing: [-90, 60], sideSwing: [-60, 60]}
children:
  - {name: Forearm, use: bone, at: [0, -0.3, 0], components: {HingeJoint: {connectedBody: .., limits: [-120, 0]}}}
)"},
    {"leg", R"(
use: bone
components:
  Rigidbody: {mass: 1.9}
  CapsuleCollider: {radius: 0.08, height: 0.42, centre: [0, -0.21, 0]}
  BallJoint: {swing: [-80, 25]}
children:
  - name: Shin
    use: bone
    at: [0, -0.42, 0]
    components:
      Rigidbody: {mass: 1.9}
      CapsuleCollider: {radius: 0.07, height: 0.44, centre: [0, -0.22, 0]}
      HingeJoint: {connectedBody: .., limits: [0, 120]}
)"},
};

}  // namespace Engine
