#include "level_objects/safes/armoured_safe_systems.h"

#include "core/contacts/contact_systems.h"
#include "core/loop/systems.h"
#include "core/state/game_state_reactions.h"
#include "engine/math/random.h"
#include "engine/physics/rigidbody.h"
#include "level_objects/safes/armoured_safe_config.h"

namespace Pevrane {
namespace {

/// Metres below which a safe has fallen out of the level.
constexpr float fallenHeight = -5;

Rigidbody& BodyOf(const GameEntity& entity) {
    return *entity.rigidBody().value;
}

/// Puts coins straight into the round's purse.
void PayIntoPurse(GameContext& game, Resource coins) {
    GameEntity& payment = game.CreateEntity();
    payment.AddResource(coins);
    payment.isCollected(true);
}

class InitializeArmouredSafesSystem final : public EnterGameStateSystem {
public:
    static void Describe(Description<InitializeArmouredSafesSystem>& type) {
        InjectAll(type, &InitializeArmouredSafesSystem::_config, &InitializeArmouredSafesSystem::_random);
    }

    explicit InitializeArmouredSafesSystem(Contexts& contexts) : EnterGameStateSystem(contexts, GameState::Gameplay) {}

private:
    void OnEnter(GameState) override {
        const std::vector<int>& amounts = _config->coinRewards;
        for (GameEntity& safe : _safes) {
            // Play that comes back after a revive finds the safe as it was left.
            if (safe.hasInitialResource()) continue;
            const Resource coins{ResourceType::Coin, amounts[_random->Range(0, static_cast<int>(amounts.size()))]};
            safe.ReplaceResource(coins);
            safe.AddInitialResource(coins);
            safe.ReplaceVelocity(Vector3(0));
        }
    }

    const GameGroup _safes = _contexts.game.GetGroup(GameMatcher::ArmouredSafe);
    const ArmouredSafeConfig* _config = nullptr;
    RandomSource* _random = nullptr;
};

/// Knocks coins out of a safe that hits something hard, the harder the more. What the force grab holds is too soft.
class ArmouredSafeCollisionSystem final : public CollisionReactiveSystem {
public:
    static void Describe(Description<ArmouredSafeCollisionSystem>& type) {
        type.Inject(&ArmouredSafeCollisionSystem::_config);
    }

    explicit ArmouredSafeCollisionSystem(Contexts& contexts) : CollisionReactiveSystem(contexts) {}

private:
    bool FilterDetectorEntity(GameEntity& entity) override {
        return entity.isArmouredSafe() && entity.hasResource() && entity.resource().value.amount > 0;
    }
    bool FilterColliderEntity(GameEntity& entity) override { return !entity.isGrabbed(); }

    void Execute(InputEntity&, GameEntity& safe, GameEntity&) override {
        // The speed of the step before, since this impact has already slowed the safe.
        const float speedSqr = LengthSquared(safe.velocity().value);
        Resource& left = safe.resource().value;
        const int reward = _config->RewardFor(speedSqr, safe.initialResource().value.amount, left.amount);
        if (reward <= 0) return;

        GameContext& game = _contexts.game;
        if (!_config->isResourceCollectible) PayIntoPurse(game, {left.resourceType, reward});
        game.CreateEntity().AddBurstMoney(reward, &safe);
        left.amount = std::max(0, left.amount - reward);
    }

    const ArmouredSafeConfig* _config = nullptr;
};

/// Pays what is left in a safe that has fallen out of the level, and takes the safe away.
class RewardFallenSafeSystem final : public GameplaySystem {
public:
    using GameplaySystem::GameplaySystem;

private:
    void Step() override {
        for (GameEntity& safe : _safes) {
            Resource& left = safe.resource().value;
            if (left.amount <= 0 || BodyOf(safe).Position().y >= fallenHeight) continue;
            PayIntoPurse(_contexts.game, left);
            left.amount = 0;
            safe.sceneObject().instance->SetActive(false);
        }
    }

    const GameGroup _safes = _contexts.game.GetGroup(
        GameMatcher::AllOf(GameMatcher::ArmouredSafe, GameMatcher::Resource, GameMatcher::RigidBody));
};

/// Keeps each safe's speed for the next step's impacts.
class ArmouredSafeVelocityCacheSystem final : public ContextsSystem {
public:
    using ContextsSystem::ContextsSystem;

    void Execute() override {
        for (GameEntity& safe : _safes) safe.ReplaceVelocity(BodyOf(safe).Velocity());
    }

private:
    const GameGroup _safes =
        _contexts.game.GetGroup(GameMatcher::AllOf(GameMatcher::ArmouredSafe, GameMatcher::RigidBody));
};

}  // namespace

ArmouredSafeSystems::ArmouredSafeSystems(Contexts& contexts) {
    AddAll<InitializeArmouredSafesSystem, ArmouredSafeCollisionSystem, RewardFallenSafeSystem,
           ArmouredSafeVelocityCacheSystem>(contexts);
}

}  // namespace Pevrane
