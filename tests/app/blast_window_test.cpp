#include <chrono>
#include <cstdlib>

#include "core/entities/scene_object_entity.h"
#include "engine/base/files.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/camera.h"
#include "force/grab/force_grab_config.h"
#include "game_in_a_window.h"
#include "publisher/ab_tests/game_configuration.h"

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

constexpr float strokeInches = 1.2f;

/// A player at the window, who looks at the world to aim as anyone would, and acts only through the mouse.
class Player {
public:
    Player(GameInAWindow& game) : _game(game), _runtime(game.GetRuntime()) {}

    GameContext& Game() { return Contexts::sharedInstance().game; }
    GameEntity& Named(std::string_view name) { return *EntityOf(*_runtime.Scenes().FindObject(name)); }
    Vector3 PositionOf(std::string_view name) { return _runtime.Scenes().FindObject(name)->GetTransform().Position(); }
    bool IsStanding() { return Game().isPlayer() && !Game().playerEntity()->isMoving(); }

    /// From the top left of the window, as the mouse counts.
    Vector2 PixelOf(Vector3 point) {
        const Vector3 shown = Contexts::sharedInstance().meta.mainCamera().camera->WorldToScreenPoint(point);
        return {shown.x, _runtime.Screen().Size().y - shown.y};
    }
    /// A stroke that starts on the point and goes the way of the other along the ground: up the screen is ahead. Its
    /// moves are a frame or more apart, however slow the machine, since the game reads a swipe from the pointer's
    /// positions in its frames.
    void Swipe(Vector3 from, Vector3 toward) {
        const Vector2 start = PixelOf(from);
        const Transform& eye = Contexts::sharedInstance().meta.mainCamera().camera->GetTransform();
        const Vector3 ahead = Normalized(Flattened(eye.Forward()));
        const Vector3 offset = toward - from;
        const Vector2 along{Dot(offset, Cross(Axis::up, ahead)), -Dot(offset, ahead)};
        const Vector2 way = Normalized(along) * strokeInches * _runtime.Screen().DotsPerInch();
        const float pause = Pause();
        std::string actions = fmt::format("mousemove --window %1 {:.0f} {:.0f} mousedown 1", start.x, start.y);
        for (const float share : {0.33f, 0.67f, 1.0f}) {
            const Vector2 at = start + way * share;
            actions += fmt::format(" sleep {} mousemove --window %1 {:.0f} {:.0f}", pause, at.x, at.y);
        }
        Mouse(actions + fmt::format(" sleep {} mouseup 1", pause));
        RunFor(4 * pause);
    }
    /// Holds the finger on the prop until the force has it, leads it in front of the goal and lets it fly.
    bool Throw(std::string_view prop, Vector3 goal) {
        const Vector2 at = PixelOf(PositionOf(prop));
        Mouse(fmt::format("mousemove --window %1 {:.0f} {:.0f} mousedown 1", at.x, at.y));
        if (!_game.RunUntil([&] { return Game().isConfirmedGrab(); })) return false;
        RunFor(0.3f);
        const Vector3 held = Game().forceGrabEntity()->transform().instance->Position();
        const Vector2 metres{goal.x - held.x, goal.y - held.y + 0.7f};
        const float inches = 1 / _runtime.Assets()
                                     .Load<GameConfiguration>("config/game")
                                     ->GetConfig<ForceGrabConfig>()
                                     ->grabDisplacementSpeed;
        const Vector2 to = at + Vector2(metres.x, -metres.y) * inches * _runtime.Screen().DotsPerInch();
        Mouse(fmt::format("mousemove --window %1 {:.0f} {:.0f} sleep 0.1 mousemove --window %1 {:.0f} {:.0f}",
                          (at.x + to.x) / 2, (at.y + to.y) / 2, to.x, to.y));
        RunFor(0.5f);
        Mouse("mouseup 1");
        return true;
    }
    void RunFor(float seconds) {
        const float end = _runtime.Time().UnscaledNow() + seconds;
        _game.RunUntil([&] { return _runtime.Time().UnscaledNow() >= end; });
    }

private:
    /// Seconds between the moves of a gesture: two frames of this window as it runs now, and no less than 0.15.
    float Pause() {
        const auto start = std::chrono::steady_clock::now();
        int frames = 0;
        _game.RunUntil([&] { return ++frames > 5; });
        const std::chrono::duration<float> took = std::chrono::steady_clock::now() - start;
        return std::max(0.15f, 2 * took.count() / 5);
    }
    /// In the background, so that the game runs on while the hand moves.
    void Mouse(std::string_view actions) {
        const std::string command = fmt::format("xdotool search --name {} {} &", productName, actions);
        if (std::system(command.c_str()) != 0) throw Error("'{}' failed", command);
        RunFor(0.2f);
    }

    GameInAWindow& _game;
    Runtime& _runtime;
};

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
    for (int tries = 0; tries < 3 && !bazooka.isDead(); ++tries) {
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
    for (int tries = 0; tries < 3 && purse() == before; ++tries) {
        const Vector3 safe = player.PositionOf("Safe");
        player.Swipe(safe, safe + Vector3(3, 0, 0));
        player.RunFor(2);
    }
    EXPECT_GT(purse(), before);
    EXPECT_LT(player.Named("Safe").resource().value.amount, player.Named("Safe").initialResource().value.amount);
    EXPECT_EQ(game.GetRuntime().Log().ErrorCount(), 0);
}

}  // namespace
}  // namespace Pevrane
