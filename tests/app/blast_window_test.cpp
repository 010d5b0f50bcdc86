#include <cstdlib>

#include "core/entities/scene_object_entity.h"
#include "engine/base/files.h"
#include "engine/physics/rigidbody.h"
#include "player_at_a_window.h"

namespace Pevrane {
namespace {

constexpr std::string_view level = R"(objects:
  - use: templates/settings/rooftops
    children:
      - {use: templates/track/straight_8, at: [0, 0, -8]}
      - {use: templates/track/straight_32, at: [0, 0, 0]}
      - {use: templates/track/straight_32, at: [0, 0, 32]}
  - use: templates/player/player
    components: {TweenPath: {speed: 5, waypoints: [[0, 0, 60]]}}
  - name: Rockets
    use: templates/encounters/fight
    at: [0, 0, 2]
    children:
      - {use: templates/scenery/canyon/perch, at: [0.5, 0, 12]}
      - {name: Bazooka, use: templates/enemies/bazooka, at: [0.5, 1.2, 12]}
  # The crowd stands and waits, so that the thrower takes its time.
  - name: Powder
    use: templates/checkpoints/pause
    at: [0, 0, 20]
    components: {AddDurationComponent: {duration: 8}}
  - {name: Thrown, use: templates/props/explosive_barrel, at: [1, 0.55, 25.5]}
  - name: Crowd
    use: templates/enemies/group
    at: [0, 0, 32]
    remove: [SphereCollider]
    children:
      - {use: templates/encounters/crowds/wedge_6}
      - {use: templates/props/explosive_barrel, at: [-2.2, 0.55, 1]}
      - {use: templates/props/explosive_barrel, at: [2.2, 0.55, 1]}
  - name: Vault
    use: templates/checkpoints/pause
    at: [0, 0, 40]
    components: {AddDurationComponent: {duration: 8}}
  - {name: Safe, use: templates/props/safe, at: [2, 0.45, 47]}
)";

TEST(BlastsInAWindow, ARocketGoesBackABarrelClearsACrowdAndASafePays) {
    const TemporaryFolder folder;
    WriteFile(folder.Path() / "blast.yaml", level);
    WriteFile(folder.Path() / "config/zones.yaml", "ZoneList: {zones: [{levels: [{sceneName: blast}]}]}");
    ContentFolders content = ContentFolders::OfThisBuild();
    content.sources.insert(content.sources.begin(), folder.Path());
    setenv("XDG_DATA_HOME", folder.Path().c_str(), true);
    const VirtualDisplay display;
    GameInAWindow game(display, content);
    Player player(game);
    game.Click("TapToPlay");
    ASSERT_TRUE(game.Reaches(GameState::Gameplay));

    // The rocket is sent back at its shooter while it is still well away.
    GameEntity& bazooka = player.Named("Bazooka");
    const GameGroup rockets =
        player.Game().GetGroup(GameMatcher::AllOf(GameMatcher::Rocket).NoneOf(GameMatcher::Ricochet));
    // A busy machine may let the rocket come too near before the stroke lands, so the bazooka gets a few more shots.
    for (int tries = 0; tries < 8 && !bazooka.isDead(); ++tries) {
        const auto rocket = [&] { return (*rockets.begin()).transform().instance->Position(); };
        ASSERT_TRUE(game.RunUntil([&]() -> bool {
            return player.IsStanding() && !rockets.IsEmpty() && Distance(rocket(), player.PositionOf("Player")) < 7;
        }));
        player.Swipe(rocket(), player.PositionOf("Bazooka") + Axis::up);
        game.RunUntil([&] { return bazooka.isDead() || rockets.IsEmpty(); });
    }
    EXPECT_TRUE(bazooka.isDead());

    // One barrel thrown into the crowd sets off those among it, and nobody is left standing.
    ASSERT_TRUE(game.RunUntil([&] { return player.IsStanding() && player.PositionOf("Player").z > 19; }));
    ASSERT_TRUE(player.Throw("Thrown", player.PositionOf("Crowd") + Vector3(0, 0, 1.5f)));
    const GameGroup barrels = player.Game().GetGroup(GameMatcher::AllOf(GameMatcher::Exploding, GameMatcher::Obstacle));
    EXPECT_TRUE(game.RunUntil([&] { return barrels.IsEmpty(); }));
    const GameGroup standing = player.Game().GetGroup(GameMatcher::AllOf(GameMatcher::Enemy).NoneOf(GameMatcher::Dead));
    EXPECT_TRUE(game.RunUntil([&] { return standing.IsEmpty(); }));

    // The safe is swiped against the rail until its coins come out and reach the purse.
    ASSERT_TRUE(game.RunUntil([&] { return player.IsStanding() && player.PositionOf("Player").z > 39; }));
    const auto purse = [] { return Contexts::sharedInstance().meta.roundResources().values.at(ResourceType::Coin); };
    const int before = purse();
    // A safe knocked off the track pays as it falls and is put away, so it is held by its entity.
    GameEntity& safe = player.Named("Safe");
    for (int tries = 0; tries < 3 && purse() == before; ++tries) {
        const Vector3 at = player.PositionOf("Safe");
        player.Swipe(at, at + Vector3(3, 0, 0));
        player.RunFor(2);
    }
    EXPECT_GT(purse(), before);
    EXPECT_LT(safe.resource().value.amount, safe.initialResource().value.amount);
    EXPECT_EQ(game.GetRuntime().Log().ErrorCount(), 0);
}

}  // namespace
}  // namespace Pevrane
