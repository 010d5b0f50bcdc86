#pragma once

#include "core/loop/systems.h"
#include "engine/scene/behaviour.h"

namespace Pevrane {

/// Draws its object between the last two poses of a body, which must be on another object.
class InterpolateRigidBody final : public Behaviour {
public:
    static void Describe(Description<InterpolateRigidBody>& type);

    void OnCreate() override;
    void OnPhysicsStep() override;
    void OnFrame() override;

    Ref<Rigidbody> rigidBody;

private:
    Vector3 _p1;
    Vector3 _p2;
    Quaternion _r1;
    Quaternion _r2;
};

/// Copies each body's pose and velocity into its entity. It is in no list: systems read the bodies themselves.
class SyncRigidbodySystem final : public ContextsSystem {
public:
    using ContextsSystem::ContextsSystem;

    void Execute() override;

private:
    const GameGroup _bodies = _contexts.game.GetGroup(GameMatcher::RigidBody);
};

/// Turns a player with a dynamic body the way it moves. It is in no list, since the player's body is kinematic.
class PlayerRotationSystem final : public GameplaySystem {
public:
    using GameplaySystem::GameplaySystem;

private:
    void Step() override;
};

}  // namespace Pevrane
