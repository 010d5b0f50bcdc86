#include "level_objects/obstacles/obstacle_systems.h"

#include "core/combat/explosion_system.h"
#include "core/loop/systems.h"
#include "engine/navigation/nav_obstacle.h"
#include "engine/physics/rigidbody.h"
#include "level_objects/obstacles/obstacle_config.h"

namespace Pevrane {
namespace {

class NavObstacleActivationSystem final : public ContextsSystem {
public:
    using ContextsSystem::ContextsSystem;
    static void Describe(Description<NavObstacleActivationSystem>& type) {
        type.Inject(&NavObstacleActivationSystem::_config);
    }

    void Execute() override {
        for (GameEntity& obstacle : _obstacles) {
            NavObstacle& blocker = *obstacle.navObstacle().instance;
            if (!blocker.IsEnabled()) continue;
            blocker.SetEnabled(LengthSquared(obstacle.rigidBody().value->Velocity()) < _config->minNavObstacleSpeedSqr);
        }
    }

private:
    const GameGroup _obstacles = _contexts.game.GetGroup(
        GameMatcher::AllOf(GameMatcher::Obstacle, GameMatcher::NavObstacle, GameMatcher::RigidBody));
    const ObstacleConfig* _config = nullptr;
};

/// Blows up the barrels that went off since its last run. Those that their explosions set off go off in the next step,
/// so that a row of barrels goes off one by one.
class PushExplosionSystem final : public ExplosionSystem {
public:
    static void Describe(Description<PushExplosionSystem>& type) {
        type.Base<ExplosionSystem>();
        type.Inject(&PushExplosionSystem::_config);
    }

    explicit PushExplosionSystem(Contexts& contexts)
        : ExplosionSystem(contexts, GameMatcher::Exploding.Removed(), "A barrel's explosion") {}

private:
    // A barrel destroyed since it went off has nothing left to blow up, and what has no body was never a barrel.
    bool Filter(GameEntity& entity) override {
        return entity.isEnabled() && !entity.isExploding() && entity.hasRigidBody();
    }

    void Execute(GameEntities barrels) override {
        if (!IsGameplay(_contexts)) return;
        const BlastStrength strength{.radius = _config->explodingRange,
                                     .force = _config->explodingForce,
                                     .damage = 1,
                                     .propMode = ForceMode::Force};
        for (GameEntity& barrel : barrels) FindAndPush(barrel, strength, false);
        if (const Ref<GameEntity> grab = _contexts.game.forceGrabEntity()) grab->isGrabbedExplosive(false);
    }

    const ObstacleConfig* _config = nullptr;
};

}  // namespace

ObstacleSystems::ObstacleSystems(Contexts& contexts) {
    AddAll<NavObstacleActivationSystem, PushExplosionSystem>(contexts);
}

}  // namespace Pevrane
