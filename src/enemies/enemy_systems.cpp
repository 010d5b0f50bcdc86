/*
 * Runs the life of enemies from gravity to death, and halts them when the game is over. The
 * systems pass control on through entity flags: a fall or a hit marks an enemy dead, the death
 * system answers by clearing its enemy flag, and that removal sets off the check for groups with
 * nobody left. EnemySystems joins them with the hit, armour, wake, pursuit and boss systems.
 */
#include "enemies/enemy_systems.h"

#include "core/combat/enemy_config.h"
#include "core/combat/harm.h"
#include "core/combat/pushes.h"
#include "enemies/armour/armour_systems.h"
#include "enemies/boss/boss_systems.h"
#include "enemies/enemy_access.h"
#include "enemies/fight/hit_systems.h"
#include "enemies/fight/pursuit_systems.h"
#include "enemies/fight/wake_systems.h"
#include "engine/physics/physics_world.h"

namespace Pevrane {
namespace {

// Switches off the agents and clears the enemy flag of all enemies at game over. The hit systems
// accept only entities with that flag, so later contacts do them no harm.
class DeactivateEnemiesOnGameOverSystem final : public EnterGameStateSystem {
public:
    explicit DeactivateEnemiesOnGameOverSystem(Contexts& contexts)
        : EnterGameStateSystem(contexts, GameState::GameOver) {}

private:
    void OnEnter(GameState) override {
        for (GameEntity& enemy : _enemies) {
            SetWalking(enemy, false);
            enemy.isEnemy(false);
        }
    }

    const GameGroup _enemies = _contexts.game.GetGroup(GameMatcher::Enemy);
};

/// Keeps enemies that have no agent on the ground, and lets them fall to their death when it is gone.
class EnemyGravitySystem final : public GameplaySystem {
public:
    using GameplaySystem::GameplaySystem;
    static void Describe(Description<EnemyGravitySystem>& type) {
        InjectAll(type, &EnemyGravitySystem::_config, &EnemyGravitySystem::_timer, &EnemyGravitySystem::_physics);
    }

private:
    // The ray starts slightly above the feet, because one that began exactly on the surface could
    // miss it.
    static constexpr Vector3 _checkOffset{0, 0.01f, 0};

    void Step() override {
        if (_contexts.game.isNoGravity()) return;
        for (GameEntity& enemy : _enemies) {
            // Enemies that have not turned aggro stay at the height the scene gave them.
            if (enemy.isAggro() && !enemy.isDead() && !enemy.hasBoss() && !enemy.isTurret()) Drop(enemy);
        }
    }

    void Drop(GameEntity& enemy) {
        const Vector3 position = BodyPosition(enemy);
        const auto ground = _physics->CastRay({position + _checkOffset, -Axis::up}, _config->groundDistanceToDie,
                                              _config->enemyGroundLayer);
        // Ground further down than groundDistanceToDie counts as gone, so the enemy dies as the
        // fall begins and not when it lands.
        if (!ground) {
            Kill(enemy);
            return Hurl(enemy, -Axis::up * _config->enemyGravity);
        }
        // The fall has a steady speed and stops at the ground. With a gravity of 10 and a step of
        // 0.02, an enemy at height 2 may sink to 1.8; ground at 1.95 holds it at 1.95, ground at 1
        // lets it reach 1.8.
        const float height = std::max(ground->point.y, position.y - _config->enemyGravity * _timer->FixedStep());
        enemy.rigidBody().value->MovePosition({position.x, height, position.z});
    }

    const GameGroup _enemies =
        _contexts.game.GetGroup(GameMatcher::AllOf(GameMatcher::Enemy).NoneOf(GameMatcher::NavAgent));
    const EnemyConfig* _config = nullptr;
    const FrameTimer* _timer = nullptr;
    PhysicsWorld* _physics = nullptr;
};

// Strips a dead enemy of what it could do alive. The filter asks for the enemy flag and React
// clears it, so a death is handled once.
class EnemyDeathSystem final : public GameReaction {
public:
    explicit EnemyDeathSystem(Contexts& contexts) : Reaction(contexts, GameMatcher::Dead) {}
    static void Describe(Description<EnemyDeathSystem>& type) { type.Inject(&EnemyDeathSystem::_config); }

private:
    bool Filter(GameEntity& entity) override { return entity.isDead() && entity.isEnemy(); }

    void React(GameEntity& enemy) override {
        SetWalking(enemy, false);
        enemy.isEnemy(false);
        // An enemy killed before it woke turns aggro too; the helicopter's hull, for one, is
        // released to physics by aggro and not by death.
        enemy.isAggro(true);
        // The main body stays where it is, while a ragdoll flies off on its own bodies.
        enemy.rigidBody().value->SetKinematic(true);
        enemy.isPushable(false);
        enemy.isSwipeResistant(false);
        if (_config->isCorpseSwipeable) enemy.isCorpse(true);
    }

    const EnemyConfig* _config = nullptr;
};

// Kills each group that no live enemy belongs to. It overrides Execute instead of React, so that
// several deaths collected together cost a single sweep. The sweep rebuilds the set of live groups
// from nothing, so there is no count to keep in step; a group that never had an enemy is killed by
// it as well.
class EnemyGroupDeathSystem final : public GameReaction {
public:
    explicit EnemyGroupDeathSystem(Contexts& contexts) : Reaction(contexts, GameMatcher::Enemy.Removed()) {}

private:
    // An entity that is no longer enabled, or has its flag back by now, sets off no sweep.
    bool Filter(GameEntity& entity) override { return entity.isEnabled() && !entity.isEnemy(); }

    void Execute(GameEntities) override {
        _liveEnemyGroups.Clear();
        for (GameEntity& enemy : _enemies) {
            // Enemies without a group keep none alive.
            if (const Ref<GameEntity> group = GroupOf(enemy)) _liveEnemyGroups.Add(group);
        }
        for (GameEntity& group : _groups) {
            if (!_liveEnemyGroups.Contains(&group)) Kill(group);
        }
    }

    const GameGroup _enemies = _contexts.game.GetGroup(GameMatcher::Enemy);
    const GameGroup _groups = _contexts.game.GetGroup(GameMatcher::EnemyGroup);
    GameEntitySet _liveEnemyGroups;
};

}  // namespace

EnemySystems::EnemySystems(Contexts& contexts) {
    // Hits and gravity stand before the death system, and that before the group system, which
    // follows the chain from a kill to a cleared flag to a dead group.
    AddAll<InitializeArmouredEnemiesSystem, DeactivateEnemiesOnGameOverSystem, RemoveArmourLayerSystem, EnemyHitSystems,
           EnemyGravitySystem, EnemyDeathSystem, EnemyGroupDeathSystem, EnemyWakeSystems, EnemyPursuitSystems,
           EnemyTypesSystem, BossSystem>(contexts);
}

}  // namespace Pevrane
