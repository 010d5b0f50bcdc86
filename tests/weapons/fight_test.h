#pragma once

#include "common/pools/object_pool_service.h"
#include "core/combat/enemy_config.h"
#include "core/state/game_state_service.h"
#include "engine/physics/rigidbody.h"
#include "force/swipe/force_swipe_config.h"
#include "player/player_config.h"
#include "support/game_test.h"
#include "weapons/gun_config.h"

namespace Pevrane {

/// Levels in which the player stands at the origin unless given waypoints, among bare enemies that a test rouses by
/// hand.
class FightTest : public GameTest {
protected:
    /// The tests place their enemies for these ranges, whatever the game is tuned to.
    FightTest() {
        Config<EnemyConfig>().shooterSightDistance = 17;
        Config<ForceSwipeConfig>().playerRange = 17;
    }

    static std::string Level(std::string_view objects = "", std::string_view waypoints = "") {
        return fmt::format(R"(objects:
  - {{name: Floor, layer: Ground, components: {{BoxCollider: {{size: [200, 1, 200], centre: [0, -0.5, 0]}}}}}}
  - {{use: templates/player/player, components: {{TweenPath: {{waypoints: [{}]}}}}}}
{})",
                           waypoints, objects);
    }

    /// A level's entry for a shooter without a figure. `at` is as in content, and `children` a list's entries.
    static std::string Foe(std::string_view name, std::string_view at, std::string_view children = "") {
        return fmt::format(R"(  - name: {}
    at: {}
    turn: [0, 180, 0]
    components:
      SceneObjectEntity: {{componentProcessors: [AddEnemyComponent, AddShooterComponent]}}
      Rigidbody: {{kinematic: true}}
      AddRigidBodyComponent:
    children: [{}]
)",
                           name, at, children);
    }

    /// One of the game's guns as a child of a Foe, with further `components`.
    static std::string Gun(std::string_view name, std::string_view components = "") {
        return fmt::format(
            "{{name: {}, use: templates/weapons/gun, at: [0, 1.3, 0.5], "
            "components: {{AddEnemyIdComponent: {{enemyGoe: ..}}, {}}}}},",
            name, components);
    }

    /// A live bullet from the pool; `owner` may be empty.
    GameEntity& Bullet(std::string_view owner, Vector3 at = {20, 5, 0}, Vector3 velocity = {}) {
        SceneObject& object = Service<Common::IObjectPoolService>().Create(*Config<GunConfig>().bulletTemplate, at);
        object.Get<Rigidbody>().SetVelocity(velocity);
        GameEntity& bullet = *EntityOf(object);
        if (!owner.empty()) bullet.AddEnemyId(&Get<SceneObjectEntity>(owner));
        return bullet;
    }

    void End(GameResult result) {
        Service<GameStateService>().SetGameResult(result);
        Service<GameStateService>().SetState(GameState::GameOver);
        RunSteps(2);
    }

    GameEntity& Player() { return *Game().playerEntity(); }
    GameGroup Bullets() { return Game().GetGroup(GameMatcher::Bullet); }
    bool IsPlayerMoving() {
        const Vector3 from = Player().rigidBody().value->Position();
        RunSteps(2);
        return Distance(from, Player().rigidBody().value->Position()) > 0.01f;
    }

    float Now() { return GetRuntime().Time().Now(); }
};

}  // namespace Pevrane
