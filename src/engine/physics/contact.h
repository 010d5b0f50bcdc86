#pragma once

#include "engine/physics/collider.h"

namespace Engine {

/// Two solid colliders that began or ceased to touch, as one side sees it. The vectors are zero at the end.
///
/// Contacts and triggers are told at the end of `PhysicsWorld::Simulate`, ends first, to the live behaviours on each
/// collider's object and on its body's object. Switching a collider off ends what it touched in the next step;
/// destroying it ends that without a word.
struct Contact {
    Collider& own;
    Collider& other;
    Vector3 point;
    Vector3 normal;            ///< points away from the other collider
    Vector3 relativeVelocity;  ///< the other's less our own, from before the impact
};

}  // namespace Engine
