#pragma once

#include "core/combat/enemy_config.h"
#include "engine/animation/animator.h"
#include "engine/physics/rigidbody.h"
#include "force/grab/force_grab_config.h"
#include "force/swipe/force_swipe_config.h"
#include "player/player_config.h"
#include "support/game_test.h"

namespace Pevrane {

class EnemyTest : public GameTest {
protected:
    using Arrange = std::function<void(GameEntity& thrown)>;

    /// The tests place their enemies for these ranges and count on these hits, whatever the game is tuned to.
    void SetUp() override {
        Config<EnemyConfig>().aggroDistance = 20;
        Config<EnemyConfig>().sumo.hitResistance = 3;
        Config<EnemyConfig>().shooterSightDistance = 17;
        Config<ForceSwipeConfig>().playerRange = 17;
        Config<ForceGrabConfig>().grabRange = 18;
    }

    /// A wide floor and a player who stands at the origin, unless given waypoints; then the objects.
    static std::string Level(std::string_view objects, std::string_view waypoints = "[]") {
        return fmt::format(R"(
objects:
  - {{name: Floor, layer: Ground, components: {{BoxCollider: {{size: [30, 1, 80], centre: [0, -0.5, 30]}}}}}}
  - {{use: templates/player/player, components: {{TweenPath: {{waypoints: {}}}}}}}{})",
                           waypoints, objects);
    }

    /// Plays against one group, which is awake from the start. Its runners stay where they are put.
    void Face(std::string_view enemies) {
        Config<EnemyConfig>().enemySpeedRange = Vector2(0);
        Config<EnemyConfig>().sumo.speed = 0;
        Play(Level(fmt::format("\n  - use: templates/enemies/group\n    children:{}", enemies)));
        RunSteps(3);
    }

    Transform& Part(std::string_view enemy, std::string_view name) {
        return *Object(enemy).GetTransform().FindDescendant(name);
    }
    Animator& AnimatorOf(std::string_view enemy) { return *Object(enemy).FindInChildren<Animator>(); }

    /// Sends a new object along +z through a point, and lets it arrive.
    void Pelt(const std::string& original, Vector3 at, float speed, const Arrange& arrange = {}) {
        SceneObject& thrown = GetRuntime().Scenes().Instantiate(*GetRuntime().Assets().Load<Template>(original),
                                                                {.position = at - Axis::forward * 2.0f});
        RunFrames(2);
        if (arrange) arrange(*EntityOf(thrown));
        thrown.Get<Rigidbody>().SetUseGravity(false);
        thrown.Get<Rigidbody>().SetVelocity(Axis::forward * speed);
        RunSeconds(0.1 + 1.6 / speed);
        thrown.Destroy();
        RunFrames();
    }
    void ThrowCrateAt(std::string_view enemy, float speed = 20) {
        Pelt("templates/props/crate", PositionOf(enemy) + Axis::up, speed);
    }

    /// A stroke up the screen from the enemy's feet.
    void SwipeAt(std::string_view enemy) {
        const Vector2 from = PixelOf(PositionOf(enemy) - Axis::forward * 0.5f);
        Swipe(from, from + Vector2(0, GetRuntime().Screen().Size().y * 0.2f));
        RunSteps(3);
    }
    /// Leaves the finger down.
    void Grab(std::string_view enemy) { Hold(PixelOf(PositionOf(enemy) + Axis::up), 0.8f); }
};

}  // namespace Pevrane
