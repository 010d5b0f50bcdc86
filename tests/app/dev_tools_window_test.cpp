#include "common/gui/windows/window.h"
#include "core/levels/level_service.h"
#include "dev_tools/cheat_menu/marketing_config.h"
#include "enemies/ragdoll/ragdoll_behaviour.h"
#include "engine/base/files.h"
#include "engine/canvas/input_field.h"
#include "engine/console/immediate_ui.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/picture.h"
#include "engine/render/render_world.h"
#include "engine/render/renderer.h"
#include "force/swipe/force_swipe_config.h"
#include "player/player_config.h"
#include "player_at_a_window.h"
#include "progression/skins/skin.h"

namespace Pevrane {
namespace {

// The player stands at the start of a stretch of the harbour, so that what comes comes to it.
constexpr std::string_view level = R"(objects:
  - use: templates/settings/harbour
    children:
      - {use: templates/track/straight_8, at: [0, 0, -8]}
      - {use: templates/track/straight_32}
  - {use: templates/player/player, components: {TweenPath: {waypoints: []}}}
)";

constexpr std::string_view panels = "/scenes/core/CheatMenu/Menu/Panel/Scroll/Content/Panels/";

/// A tester at the window, who works the cheat menu and the configuration editor with the mouse and the keys.
class Tester {
public:
    Tester(GameInAWindow& game, Player& player) : _game(game), _player(player), _runtime(game.GetRuntime()) {}

    Common::Window& Menu() {
        return _runtime.Scenes().FindObject("/scenes/core/CheatMenu/Menu")->Get<Common::Window>();
    }
    SceneObject& Panel(std::string_view path) {
        SceneObject* found = _runtime.Scenes().FindObject(fmt::format("{}{}", panels, path));
        if (!found) throw Error("the menu has nothing at {}", path);
        return *found;
    }
    std::string PathOf(std::string_view path) { return fmt::format("{}{}", panels, path); }

    /// Turns the wheel over the menu until the control is in sight, and clicks it.
    void Click(std::string_view path) {
        const SceneObject& object = Panel(path);
        const Vector2 middle = _runtime.Screen().Size() * 0.5f;
        for (int notch = 0; notch < 40 && CanvasObjectAt(_runtime, ScreenCentreOf(object)) != &object; ++notch) {
            const bool below = ScreenCentreOf(object).y < middle.y;
            Mouse(fmt::format("mousemove --window %1 {:.0f} {:.0f} click {}", middle.x, middle.y, below ? 5 : 4));
        }
        _game.Click(PathOf(path));
        _player.RunFor(0.3f);
    }
    /// Clicks into the field, clears it and types the text.
    void Type(std::string_view path, std::string_view text) {
        Click(path);
        const std::size_t length = Panel(path).Get<InputField>().Text().size();
        std::string keys = "End";
        for (std::size_t i = 0; i < length; ++i) keys += " BackSpace";
        _game.Press(keys);
        _game.Enter(text);
        ASSERT_TRUE(_game.RunUntil([&] { return Panel(path).Get<InputField>().Text() == text; })) << path;
    }
    void Console(std::string_view line) {
        _game.ToggleConsole(true);
        _game.Enter(line);
        _player.RunFor(0.3f);
        _game.ToggleConsole(false);
    }
    void OpenMenu() {
        Console("ShowMarketingMenu");
        ASSERT_TRUE(_game.RunUntil([&] { return Menu().IsActive(); }));
    }
    void CloseMenu() {
        _game.Click("/scenes/core/CheatMenu/Menu/Panel/CloseButton");
        ASSERT_TRUE(_game.RunUntil([&] { return !Menu().IsActive(); }));
    }

    /// Clicks what the configuration editor shows with that text, turning the wheel over its panel until it is well in
    /// sight. With `after`, clicks what follows it, such as the field of a name.
    void ClickTool(std::string_view text, bool after = false) {
        const ImmediateUi& ui = _runtime.Get<ImmediateUi>();
        const Vector2 screen = _runtime.Screen().Size();
        Vector2 at;
        for (int notch = 0; notch < 20; ++notch) {
            ASSERT_TRUE(_game.RunUntil([&] {
                const std::span<const ImmediateUi::Widget> shown = ui.Shown();
                for (std::size_t i = 0; i + after < shown.size(); ++i) {
                    if (shown[i].text == text) return at = shown[i + after].centre, true;
                }
                return false;
            })) << text;
            if (at.y > 40 && at.y < screen.y - 40) break;
            Mouse(fmt::format("mousemove --window %1 {:.0f} {:.0f} click {}", screen.x / 2, screen.y / 2,
                              at.y <= 40 ? 5 : 4));
        }
        Mouse(fmt::format("mousemove --window %1 {:.0f} {:.0f} click 1", at.x, screen.y - at.y));
    }
    /// The text shown after the label, such as a field's value after its name.
    std::string ToolAfter(std::string_view label) {
        const std::span<const ImmediateUi::Widget> shown = _runtime.Get<ImmediateUi>().Shown();
        for (std::size_t i = 0; i + 1 < shown.size(); ++i) {
            if (shown[i].text == label) return shown[i + 1].text;
        }
        return {};
    }

    /// Saved when KELVRIM_SHOTS names a folder, to be looked at.
    void Shoot(std::string_view name) {
        _player.RunFor(0.2f);
        if (const char* folder = std::getenv("KELVRIM_SHOTS")) {
            WriteFile(std::filesystem::path(folder) / fmt::format("{}.png", name),
                      _runtime.Get<RenderWorld>().Screenshot().ToPng());
        }
    }

private:
    void Mouse(std::string_view actions) {
        const std::string command = fmt::format("xdotool search --name {} {}", productName, actions);
        if (std::system(command.c_str()) != 0) throw Error("'{}' failed", command);
        _player.RunFor(0.15f);
    }

    GameInAWindow& _game;
    Player& _player;
    Runtime& _runtime;
};

GameContext& Game() {
    return Contexts::sharedInstance().game;
}

/// Spawns that many runners through the menu, waits until they are at the player and swipes them away. Gives how fast
/// the quickest of their hips went within the next second, and checks that the swipe killed them all.
float SpawnAndSwipe(GameInAWindow& game, Tester& tester, Player& player, int count) {
    std::vector<Ref<GameEntity>> before;
    for (GameEntity& enemy : Game().GetGroup(GameMatcher::Enemy)) before.emplace_back(&enemy);
    tester.OpenMenu();
    tester.Type("Spawn/Count/Field", std::to_string(count));
    tester.Click("Spawn/Kind/Spawn");
    tester.CloseMenu();
    std::vector<Ref<GameEntity>> spawned;
    EXPECT_TRUE(game.RunUntil([&] {
        spawned.clear();
        for (GameEntity& enemy : Game().GetGroup(GameMatcher::Enemy)) {
            if (std::ranges::find(before, &enemy, &Ref<GameEntity>::Get) == before.end()) spawned.emplace_back(&enemy);
        }
        return static_cast<int>(spawned.size()) == count;
    }));
    const Vector3 me = player.PositionOf("Player");
    std::vector<Ref<RagdollBehaviour>> bodies;
    for (const Ref<GameEntity>& enemy : spawned) {
        bodies.emplace_back(enemy->sceneObject().instance->FindInChildren<RagdollBehaviour>(Inactive::Include));
    }
    EXPECT_TRUE(game.RunUntil([&] {
        return std::ranges::all_of(spawned, [&](const Ref<GameEntity>& enemy) {
            return enemy->isAggro() && Distance(enemy->sceneObject().instance->GetTransform().Position(), me) < 4.5f;
        });
    })) << "they come for the player";
    // One stroke may leave one of them standing, as it would at the hand of a tester.
    float top = 0;
    for (int tries = 0; tries < 3; ++tries) {
        const auto standing =
            std::ranges::find_if(spawned, [](const Ref<GameEntity>& enemy) { return enemy && !enemy->isDead(); });
        if (standing == spawned.end()) break;
        const Vector3 at = bodies[standing - spawned.begin()]->hips->Position();
        player.Swipe(at, at + Vector3(0, 0, 3));
        for (int look = 0; look < 10; ++look) {
            for (const Ref<RagdollBehaviour>& body : bodies) {
                if (body && body->hips) top = std::max(top, Length(body->hips->Velocity()));
            }
            player.RunFor(0.1f);
        }
    }
    for (const Ref<GameEntity>& enemy : spawned) EXPECT_TRUE(!enemy || enemy->isDead());
    return top;
}

TEST(DevToolsInAWindow, ATesterRestylesSpawnsJumpsRetunesTheSwipeAndResets) {
    const TemporaryFolder folder;
    WriteFile(folder.Path() / "tools.yaml", level);
    WriteFile(
        folder.Path() / "config/zones.yaml",
        "ZoneList: {zones: [{levels: [{sceneName: tools}]}, {levels: [{sceneName: tools}, {sceneName: tools}]}]}");
    ContentFolders content = ContentFolders::OfThisBuild();
    content.sources.insert(content.sources.begin(), folder.Path());
    setenv("XDG_DATA_HOME", folder.Path().c_str(), true);
    const VirtualDisplay display;
    GameInAWindow game(display, content);
    Player player(game);
    Tester tester(game, player);
    Runtime& runtime = game.GetRuntime();
    // The runners hit hard, and the tester has more to do than to fight.
    runtime.Assets().Load<PlayerConfig>("config/player")->isPlayerImmortal = true;
    game.Click("TapToPlay");
    ASSERT_TRUE(game.Reaches(GameState::Gameplay));

    // Ten seconds on the hidden button open the menu; the console's word does too.
    const Vector2 corner = ScreenCentreOf(*runtime.Scenes().FindObject("HiddenButton"));
    const float y = runtime.Screen().Size().y - corner.y;
    display.Perform(productName, fmt::format("mousemove --window %1 {:.0f} {:.0f} mousedown 1", corner.x, y));
    player.RunFor(10.5f);
    display.Perform(productName, "mouseup 1");
    ASSERT_TRUE(game.RunUntil([&] { return tester.Menu().IsActive(); }));
    tester.Shoot("menu_held");
    EXPECT_EQ(tester.Panel("Scenery/Ground/Field").Get<InputField>().Text().size(), 6u) << "the colour in force";
    tester.CloseMenu();
    tester.OpenMenu();

    // The ground turns green.
    const KelvrimMarketingConfig& marketing = *runtime.Assets().Load<KelvrimMarketingConfig>("config/marketing");
    tester.Type("Scenery/Ground/Field", "3DDC84");
    EXPECT_EQ(marketing.groundTestMaterial->color, Color::Hex(0x3DDC84));
    int painted = 0;
    for (const Renderer* renderer : runtime.Scenes().FindObject("Setting")->FindAllInChildren<Renderer>()) {
        painted += renderer->SharedMaterial() == marketing.groundTestMaterial;
    }
    EXPECT_GT(painted, 0);
    tester.Shoot("menu_ground");
    tester.CloseMenu();
    tester.Shoot("ground_green");

    // Two runners come and fight, and a swipe flings them.
    const float strong = SpawnAndSwipe(game, tester, player, 2);
    tester.Shoot("fight");
    EXPECT_GT(strong, 5);

    // A weaker swipe in the editor, and the next swipe flings less.
    const ForceSwipeConfig& swipe = *runtime.Assets().Load<ForceSwipeConfig>("config/force_swipe");
    const float acceleration = swipe.forceSwipeAcceleration;
    tester.Console("ShowConfigEditor");
    tester.ClickTool("force_swipe");
    ASSERT_TRUE(game.RunUntil([&] { return !tester.ToolAfter("forceSwipeAcceleration").empty(); }));
    // The field lies at the panel's lower edge, where a click now and then does not take; a tester tries again.
    for (int attempt = 0; attempt < 3 && swipe.forceSwipeAcceleration != acceleration / 8; ++attempt) {
        const std::size_t typed = tester.ToolAfter("forceSwipeAcceleration").size();
        tester.ClickTool("forceSwipeAcceleration", true);
        game.Press("End");
        for (std::size_t i = 0; i < typed; ++i) game.Press("BackSpace");
        game.Enter(fmt::format("{:g}", acceleration / 8));
        player.RunFor(1);
    }
    tester.Shoot("editor");
    ASSERT_EQ(swipe.forceSwipeAcceleration, acceleration / 8);
    tester.ClickTool("Close");
    ASSERT_TRUE(game.ReachesTimeScale(1));
    const float weak = SpawnAndSwipe(game, tester, player, 1);
    EXPECT_LT(weak, strong / 3) << "a swipe of an eighth of the strength";

    // The second level of the second zone, counted from one, in place of this one.
    const Ref<SceneObject> oldPlayer = runtime.Scenes().FindObject("Player");
    tester.OpenMenu();
    tester.Type("Level/Place/Zone", "2");
    tester.Type("Level/Place/Level", "2");
    tester.Click("Level/Actions/Load");
    ASSERT_TRUE(game.RunUntil([&] {
        const MetaContext& meta = Contexts::sharedInstance().meta;
        return !oldPlayer && runtime.Scenes().FindObject("Player") && meta.currentZone().number == 1 &&
               meta.currentLevel().number == 1;
    }));
    tester.Shoot("loaded");

    // Any skin, owned or not.
    if (!tester.Menu().IsActive()) tester.OpenMenu();
    tester.Click("Skins/List/racer");
    EXPECT_EQ(Contexts::sharedInstance().meta.currentSkin().value->Name(), "racer");
    tester.Shoot("skins");

    // Forgetting the progress ends the game.
    tester.Click("Level/Actions/Reset");
    EXPECT_TRUE(game.RunUntil([&] { return runtime.HasQuit(); }));
    EXPECT_EQ(runtime.Log().ErrorCount(), 0);
}

}  // namespace
}  // namespace Pevrane
