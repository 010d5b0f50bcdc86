#pragma once

#include "core/combat/enemy_config.h"
#include "feedback/slow_motion/slow_motion_config.h"
#include "force/grab/force_grab_config.h"
#include "force/swipe/force_swipe_config.h"
#include "force/targets.h"
#include "publisher/local/local_publisher.h"
#include "support/game_test.h"

namespace Pevrane {

/// A player who stands at the origin of a wide floor and looks along z, on a screen of 200 pixels to the inch.
///
/// A level's `ball` floats, passes through others and has no views, so what a power does to it stays to be read. A test
/// makes it any kind of target by giving its entity the components.
class ForceTest : public GameTest {
protected:
    ForceTest() {
        options.screen = {620, 1100};
        Write("ball", R"(
            layer: Obstacle
            components:
              Rigidbody: {mass: 2, useGravity: false}
              SphereCollider: {radius: 0.2, trigger: true}
              SceneObjectEntity: {componentProcessors: [AddSwipeableComponent]}
              AddRigidBodyComponent:
              AddEnemyGroupIdComponent:
        )");
        Write("wall", "{layer: Wall, components: {BoxCollider: }}");
    }

    /// Takes the items of a list in flow style.
    void PlayAmong(std::string_view objects) {
        Config<SlowMotionConfig>().isSlowMotionEnabled = false;
        Config<EnemyConfig>().groundDistanceToDie = 5;
        Config<EnemyConfig>().sumo.hitResistance = 3;
        Play(fmt::format(R"(
            objects:
              - {{layer: Ground, at: [0, -0.5, 0], components: {{BoxCollider: {{size: [200, 1, 200]}}}}}}
              - {{use: templates/player/player}}
              - {{name: Group, components: {{SceneObjectEntity: }}, children: [{}]}}
        )",
                         objects));
        RunSeconds(1);
    }

    Rigidbody& Body(std::string_view name) { return BodyOf(EntityNamed(name)); }

    std::ptrdiff_t TimesReported(const std::string& event) {
        return std::ranges::count_if(GetRuntime().Get<LocalPublisher>().Events(),
                                     [&](const std::string& reported) { return reported.ends_with(event); });
    }

    static constexpr float inch = 200;
};

}  // namespace Pevrane
