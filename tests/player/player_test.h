#pragma once

#include "engine/render/camera.h"
#include "player/player_config.h"
#include "support/game_test.h"

namespace Pevrane {

/// Levels of a wide floor and a player, with entities that stand in for enemies and are set by hand.
class PlayerTest : public GameTest {
protected:
    static std::string Level(std::string_view objects = "", std::string_view waypoints = "[[0, 0, 200]]") {
        return fmt::format(R"(objects:
  - {{name: Floor, layer: Ground, components: {{BoxCollider: {{size: [400, 1, 400], centre: [0, -0.5, 0]}}}}}}
  - {{use: templates/player/player, components: {{TweenPath: {{waypoints: {}}}}}}}
{})",
                           waypoints, objects);
    }

    /// A level's entry for a bare entity with a body that stays put.
    static std::string Dummy(std::string_view name, Vector3 at = Vector3(0)) {
        return fmt::format(
            "  - {{name: {}, at: [{}, {}, {}], components: {{SceneObjectEntity: , Rigidbody: {{kinematic: true}}, "
            "AddRigidBodyComponent: }}}}\n",
            name, at.x, at.y, at.z);
    }

    /// Has the systems that wait for an enemy's death see one.
    void LoseAnEnemy(std::string_view name) {
        EntityNamed(name).isEnemy(true);
        EntityNamed(name).isEnemy(false);
    }

    GameEntity& Player() { return *Game().playerEntity(); }
    Transform& Eye() { return Camera::Main(GetRuntime())->GetTransform(); }

    /// Metres per second, over the next tenth of a second and after a step in which to react.
    float Speed() {
        RunSteps();
        const Vector3 from = PositionOf("Player");
        const float start = GetRuntime().Time().Now();
        RunSeconds(0.1);
        return Distance(from, PositionOf("Player")) / (GetRuntime().Time().Now() - start);
    }
};

}  // namespace Pevrane
