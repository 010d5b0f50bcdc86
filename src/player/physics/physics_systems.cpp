/*
 * Advances the physics world by fixed steps and sets its gravity from the NoGravity flag. One
 * feature simulates and then switches off the scene objects of bodies that have dropped too low;
 * the other reacts to the flag's coming and going. Both work through small systems that get the
 * same kind of injected PhysicsWorld.
 */
#include "player/physics/physics_systems.h"

#include "core/loop/systems.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody.h"

namespace Pevrane {
namespace {

constexpr float lowestHeight = -20;
constexpr Vector3 earthGravity{0, -9.81f, 0};

class TickPhysicsSystem final : public System {
public:
    static void Describe(Description<TickPhysicsSystem>& type) {
        InjectAll(type, &TickPhysicsSystem::_physics, &TickPhysicsSystem::_frameTimer);
    }

    void Execute() override { _physics->Simulate(_frameTimer->FixedStep()); }

private:
    PhysicsWorld* _physics = nullptr;
    const FrameTimer* _frameTimer = nullptr;
};

class DeactivateFallenRigidbodiesSystem final : public ContextsSystem {
public:
    using ContextsSystem::ContextsSystem;

    void Execute() override {
        for (GameEntity& entity : _bodies) {
            const Ref<Rigidbody> body = entity.rigidBody().value;
            // The comparison is strict: a body at exactly -20 stays on, one at -20.1 goes off.
            // Only the scene object is switched off, and the entity is left in place.
            if (body && body->Position().y < lowestHeight) entity.sceneObject().instance->SetActive(false);
        }
    }

private:
    const GameGroup _bodies =
        _contexts.game.GetGroup(GameMatcher::AllOf(GameMatcher::RigidBody, GameMatcher::SceneObject));
};

/// The flag usually goes with its entity, so a destroyed one counts.
class SetGravitySystem final : public GameReaction {
public:
    static void Describe(Description<SetGravitySystem>& type) { type.Inject(&SetGravitySystem::_physics); }

    explicit SetGravitySystem(Contexts& contexts) : Reaction(contexts, GameMatcher::NoGravity.Removed()) {}

private:
    void React(GameEntity&) override { _physics->SetGravity(earthGravity); }

    PhysicsWorld* _physics = nullptr;
};

class SetNoGravitySystem final : public GameReaction {
public:
    static void Describe(Description<SetNoGravitySystem>& type) { type.Inject(&SetNoGravitySystem::_physics); }

    explicit SetNoGravitySystem(Contexts& contexts) : Reaction(contexts, GameMatcher::NoGravity) {}

private:
    // AddNoGravityComponent sets the same zero itself as its entity is created, so for such an
    // entity this changes nothing.
    void React(GameEntity&) override { _physics->SetGravity(Vector3(0)); }

    PhysicsWorld* _physics = nullptr;
};

}  // namespace

PhysicsSystem::PhysicsSystem(Contexts& contexts) {
    AddAll<TickPhysicsSystem, DeactivateFallenRigidbodiesSystem>(contexts);
}

NoGravitySystems::NoGravitySystems(Contexts& contexts) {
    AddAll<SetGravitySystem, SetNoGravitySystem>(contexts);
}

}  // namespace Pevrane
