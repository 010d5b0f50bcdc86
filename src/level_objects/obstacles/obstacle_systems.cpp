#include "level_objects/obstacles/obstacle_systems.h"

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

}  // namespace

ObstacleSystems::ObstacleSystems(Contexts& contexts) {
    AddAll<NavObstacleActivationSystem>(contexts);
}

}  // namespace Pevrane
