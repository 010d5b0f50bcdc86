/*
 * Works the cheat menu through its own widgets and checks the effect in the running game:
 * materials, fog, sky, cameras, skins, sound, enemies, levels and saved progress. Widgets are
 * found by their path and their events raised directly, so most tests need neither a pointer nor
 * an open menu; the tests on opening and drawing cover those. Changes made from outside, such as
 * by a console command, are read back from the widgets after the menu has been opened.
 */
#include "common/gui/windows/window.h"
#include "core/combat/enemy_config.h"
#include "core/input/surface_detectors.h"
#include "core/levels/level_service.h"
#include "core/time/pause_service.h"
#include "dev_tools/cheat_menu/cheat_menu_numbers.h"
#include "dev_tools/cheat_menu/cheat_menu_view.h"
#include "dev_tools/cheat_menu/marketing_config.h"
#include "dev_tools/cheat_menu/skin_list.h"
#include "engine/canvas/button.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/dropdown.h"
#include "engine/canvas/image.h"
#include "engine/canvas/input_field.h"
#include "engine/canvas/label.h"
#include "engine/canvas/slider.h"
#include "engine/canvas/toggle.h"
#include "engine/physics/rigidbody.h"
#include "engine/platform/key_value_store.h"
#include "engine/render/camera.h"
#include "engine/render/cameras/virtual_camera.h"
#include "engine/render/environment.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "feedback/sound/sound_service.h"
#include "player/camera/camera_rig.h"
#include "player/presentation/hands.h"
#include "progression/skins/skin_service.h"
#include "publisher/local/local_publisher.h"
#include "support/game_test.h"

namespace Pevrane {
namespace {

// Widget puts this in front of its paths, so it has to end with a slash.
constexpr std::string_view panels = "/scenes/core/CheatMenu/Menu/Panel/Scroll/Content/Panels/";

/// A short stretch of track in the harbour, with the player at its start.
constexpr std::string_view level = R"(
objects:
  - use: templates/settings/harbour
    children: [{use: templates/track/straight_32}]
  - {use: templates/player/player, components: {TweenPath: {waypoints: []}}}
)";

class CheatMenuTest : public GameTest {
protected:
    SceneObject& At(std::string_view path) {
        SceneObject* found = GetRuntime().Scenes().FindObject(path);
        // A wrong path fails here with its name, not later through a null pointer.
        if (!found) throw Error("there is no object at {}", path);
        return *found;
    }
    Common::Window& Menu() { return At("/scenes/core/CheatMenu/Menu").Get<Common::Window>(); }
    template <class T>
    T& Widget(std::string_view path) {
        return At(fmt::format("{}{}", panels, path)).Get<T>();
    }
    /// As if it had been typed.
    void Type(std::string_view path, std::string_view text) {
        InputField& field = Widget<InputField>(path);
        field.SetText(text);
        // The events are raised by hand in the order of real typing, first the change and then the
        // end of the edit. They pass on the text that the field holds, not the argument.
        field.onValueChanged.Raise(field.Text());
        field.onEditEnded.Raise(field.Text());
    }
    void Click(std::string_view path) { Widget<Button>(path).onClick.Raise(); }
    // Runs a step after the switch, so that systems which act on it have had their turn before a
    // test looks.
    void Switch(std::string_view path, bool on) {
        Widget<Toggle>(path).SetOn(on);
        RunSteps();
    }
    KelvrimMarketingConfig& Marketing() { return Config<KelvrimMarketingConfig>(); }
    // Collects the renderers below Setting by the layer of their objects. The pointers belong to
    // the scene and are of no use once another level has been loaded.
    std::vector<Renderer*> RenderersOnLayers(LayerMask layers) {
        std::vector<Renderer*> found;
        for (Renderer* renderer : Object("Setting").FindAllInChildren<Renderer>()) {
            if (layers.Contains(renderer->Object().GetLayer())) found.push_back(renderer);
        }
        return found;
    }
};

TEST_F(CheatMenuTest, OpensAfterTenSecondsOfHoldingEvenInAPauseOrAtTheConsolesWord) {
    Play(level);
    EXPECT_FALSE(Menu().IsActive());
    const Vector2 corner = PixelOf("HiddenButton");

    // The times on either side of ten seconds, 9.9 here and 10.1 below, pin down the limit.
    // Letting go in between means that the two holds cannot add up.
    Hold(corner, 9.9f);
    Release();
    EXPECT_FALSE(Menu().IsActive());

    Service<PauseService>().SetPause(true);
    // By now the pause has stopped scaled time, so the ten seconds must be counted on a clock that
    // goes on.
    RunSeconds(1);
    Hold(corner, 10.1f);
    EXPECT_TRUE(Menu().IsActive());
    Release();

    Menu().Close();
    Service<PauseService>().SetPause(false);
    Command("ShowMarketingMenu");
    EXPECT_TRUE(Menu().IsActive());
}

TEST_F(CheatMenuTest, IsDrawnOverTheGameOnlyWhileOpen) {
    // This test compares pixels, so drawing is turned on before the level starts.
    draws = true;
    Play(level);
    const Vector2 middle = GetRuntime().Screen().Size() * 0.5f;
    // The colour in the middle of the screen is taken while the menu is closed, as the measure for
    // the picture with the menu open.
    const Color before = Shoot("cheat_menu_closed").At(static_cast<int>(middle.x), static_cast<int>(middle.y));
    Command("ShowMarketingMenu");
    RunFrames(2);
    EXPECT_THAT(Shoot("cheat_menu").At(static_cast<int>(middle.x), static_cast<int>(middle.y)),
                testing::Not(LooksLike(before)));
}

TEST_F(CheatMenuTest, RecoloursTheSceneryTheFightAndTheSky) {
    Play(level);
    const std::vector<Renderer*> ground = RenderersOnLayers(Marketing().groundLayers);
    const std::vector<Renderer*> walls = RenderersOnLayers(Marketing().wallsLayers);
    ASSERT_FALSE(ground.empty());
    ASSERT_FALSE(walls.empty());

    // A colour is six hexadecimal digits and nothing else. These have a sign in front, a digit too
    // few, letters that are no digits, and a digit too many. Small letters are accepted, as the
    // walls show below.
    for (const char* ignored : {"#FF0000", "FF000", "FF00GG", "FF00001"}) {
        Type("Scenery/Ground/Field", ignored);
        // Recolouring puts a test material in place of the renderer's own, so it is enough to
        // compare which material is in use.
        EXPECT_NE(ground.front()->SharedMaterial(), Marketing().groundTestMaterial) << ignored;
    }
    Type("Scenery/Ground/Field", "FF0000");
    Type("Scenery/Walls/Field", "00ff00");
    for (const Renderer* renderer : ground) EXPECT_EQ(renderer->SharedMaterial(), Marketing().groundTestMaterial);
    for (const Renderer* renderer : walls) EXPECT_EQ(renderer->SharedMaterial(), Marketing().wallsTestMaterial);
    EXPECT_EQ(Marketing().groundTestMaterial->color, Color::Hex(0xFF0000));
    EXPECT_EQ(Widget<Image>("Scenery/Walls/Swatch").GetColor(), Color::Hex(0x00FF00));

    Type("Scenery/Fog/Field", "123456");
    // This is no number, so the distance in force stays and the field goes back to showing it.
    Type("Scenery/FogDistances/End", "far");
    Type("Scenery/FogDistances/Start", "3.5");
    const Environment& environment = Environment::InForce(GetRuntime());
    EXPECT_EQ(environment.fogColor, Color::Hex(0x123456));
    EXPECT_EQ(environment.fogStart, 3.5f);
    // The g format leaves out trailing zeros, as the field does.
    EXPECT_EQ(Widget<InputField>("Scenery/FogDistances/End").Text(), fmt::format("{:g}", environment.fogEnd));

    Switch("Sky/Plain/Toggle", true);
    Type("Sky/Background/Field", "FFC62E");
    const Camera& camera = *Camera::Main(GetRuntime());
    EXPECT_EQ(camera.backdrop, Backdrop::Plain);
    EXPECT_EQ(camera.backgroundColor, Color::Hex(0xFFC62E));
    // The row for the background colour is visible while the plain backdrop is on.
    EXPECT_EQ(Widget<CanvasGroup>("Sky/Background").Alpha(), 1);
    Switch("Sky/Plain/Toggle", false);
    EXPECT_EQ(camera.backdrop, Backdrop::Sky);

    Type("Gameplay/Hands/Field", "8B5CF6");
    EXPECT_EQ(Marketing().handsMaterial->color, Color::Hex(0x8B5CF6));
    Type("Gameplay/Force/Field", "FF8F2E");
    EXPECT_EQ(Marketing().ForceColor(), Color::Hex(0xFF8F2E));
}

TEST_F(CheatMenuTest, OpensShowingTheColoursOnScreenAndPaintsNothingBySo) {
    Play(level);
    const std::vector<Renderer*> ground = RenderersOnLayers(Marketing().groundLayers);
    ASSERT_FALSE(ground.empty());
    // Kept from before the menu opens, to prove later that the renderer still has the same
    // material.
    const Ref<Material> groundMaterial = ground.front()->SharedMaterial();
    ASSERT_TRUE(groundMaterial);
    ASSERT_NE(groundMaterial->color, Marketing().groundTestMaterial->color) << "or the test shows nothing";
    const Environment& environment = Environment::InForce(GetRuntime());

    Command("ShowMarketingMenu");
    EXPECT_EQ(Widget<InputField>("Scenery/Ground/Field").Text(), HexText(groundMaterial->color));
    // The swatch is opaque whatever the alpha of the material.
    EXPECT_EQ(Widget<Image>("Scenery/Ground/Swatch").GetColor(), groundMaterial->color.WithAlpha(1));
    EXPECT_EQ(ground.front()->SharedMaterial(), groundMaterial) << "showing a colour applies nothing";
    const std::vector<Renderer*> walls = RenderersOnLayers(Marketing().wallsLayers);
    ASSERT_FALSE(walls.empty());
    EXPECT_EQ(Widget<InputField>("Scenery/Walls/Field").Text(), HexText(walls.front()->SharedMaterial(1)->color))
        << "a rail's body, in the track's second slot, and not its trim";
    EXPECT_EQ(Widget<InputField>("Scenery/Fog/Field").Text(), HexText(environment.fogColor));
    EXPECT_EQ(Widget<InputField>("Scenery/FogDistances/Start").Text(), fmt::format("{:g}", environment.fogStart));
    EXPECT_EQ(Widget<InputField>("Sky/Background/Field").Text(), HexText(Camera::Main(GetRuntime())->backgroundColor));
    EXPECT_EQ(Widget<InputField>("Gameplay/Hands/Field").Text(), HexText(Marketing().handsMaterial->color));
    EXPECT_EQ(Widget<InputField>("Gameplay/Force/Field").Text(), HexText(Marketing().ForceColor()));

    Type("Scenery/Ground/Field", "ff0000");
    Type("Scenery/Fog/Field", "123456");
    // The menu is closed and opened again so that the fields are filled anew. Small letters come
    // back as capitals, because the text is made from the colour in use and not from what was
    // typed.
    Menu().Close();
    Command("ShowMarketingMenu");
    EXPECT_EQ(Widget<InputField>("Scenery/Ground/Field").Text(), "FF0000");
    EXPECT_EQ(Widget<InputField>("Scenery/Fog/Field").Text(), "123456");
}

TEST_F(CheatMenuTest, PutsOnAnySkinOwnedOrNotAndDeadensTheButtonOfTheWornOne) {
    Play(level);
    SkinService& skins = Service<SkinService>();
    const std::vector<CheatMenu::SkinCheatMenuButton*> buttons =
        At(fmt::format("{}Skins/List", panels)).FindAllInChildren<CheatMenu::SkinCheatMenuButton>();
    const std::vector<Ref<Skin>>& all = skins.GetSkinsConfig().skins;
    // The loop below uses one index for both lists, so it must not run if their sizes differ.
    ASSERT_EQ(buttons.size(), all.size());
    // The return type is spelled out because a lambda would otherwise return the button by value.
    const auto button = [&](std::string_view name) -> CheatMenu::SkinCheatMenuButton& {
        for (CheatMenu::SkinCheatMenuButton* found : buttons) {
            if (found->Skin()->Name() == name) return *found;
        }
        throw Error("no button for {}", name);
    };
    const auto live = [&](std::string_view name) { return button(name).Object().Get<Button>().Interactable(); };
    for (std::size_t i = 0; i < all.size(); ++i) {
        EXPECT_EQ(buttons[i]->Skin(), all[i]);
        EXPECT_EQ(buttons[i]->Object().FindInChildren<Label>()->Text(), all[i]->Name());
        // The button of the worn skin is the one that cannot be pressed.
        EXPECT_EQ(live(all[i]->Name()), !skins.IsCurrent(all[i].Get())) << all[i]->Name();
    }

    const Ref<Skin> racer = skins.GetSkinByName("racer");
    // The skin must be locked at the start, or the check after the click would prove nothing about
    // unlocking.
    ASSERT_FALSE(skins.IsUnlocked(*racer));
    button("racer").Object().Get<Button>().onClick.Raise();
    EXPECT_TRUE(skins.IsUnlocked(*racer));
    EXPECT_EQ(skins.GetCurrent(), racer);
    EXPECT_FALSE(live("racer"));
    // Putting on another skin also has to make the button of the earlier one live again.
    EXPECT_TRUE(live(skins.GetDefaultSkin()->Name()));

    Command("ChangeSkin classic");
    Command("ShowMarketingMenu");
    EXPECT_FALSE(live("classic")) << "the list shows what the console put on";
    EXPECT_TRUE(live("racer"));
}

TEST_F(CheatMenuTest, MovesTheCameraAndHidesTheInterfaceTheHandsTheJoystickAndTheMusic) {
    Play(level);
    Type("Camera/Fov/Field", "90");
    // Inactive cameras are included, since the rig may change to one of them later and the angle
    // should not jump back.
    for (const VirtualCamera* camera : Object("CameraRig").FindAllInChildren<VirtualCamera>(Inactive::Include)) {
        EXPECT_EQ(camera->fieldOfView, 90);
    }
    // Text that is no number leaves the last good angle in place.
    Type("Camera/Fov/Field", "wide");
    EXPECT_EQ(Marketing().CameraFov(), 90);
    Widget<Slider>("Camera/Height/Slider").SetValue(2.5f);
    // The slider's event is raised by hand after its value is set, much as Type does for a field.
    Widget<Slider>("Camera/Height/Slider").onValueChanged.Raise(2.5f);
    EXPECT_EQ(Get<CameraHardPosition>("CameraRig").CameraHeight(), 2.5f);
    EXPECT_EQ(Widget<Label>("Camera/Height/Value").Text(), "2.5");

    Switch("Hiding/HideInterface/Toggle", true);
    // The interface is hidden through its alpha, so its objects remain active.
    EXPECT_EQ(Get<CanvasGroup>("Interface").Alpha(), 0);
    Switch("Hiding/HideHands/Toggle", true);
    // Find passes over what is inactive, so the hands may still be in the scene; switching back
    // must make them findable again.
    EXPECT_FALSE(GetRuntime().Scenes().Find<HandsAnimationBehaviour>());
    Switch("Hiding/HideHands/Toggle", false);
    EXPECT_TRUE(GetRuntime().Scenes().Find<HandsAnimationBehaviour>());
    Switch("Hiding/HideJoystick/Toggle", true);
    // The joystick is hidden by turning off the component that detects directions, while its
    // object can still be found.
    EXPECT_FALSE(Get<DirectionInputDetector>("TouchSurface").IsEnabled());

    const SoundConfig& sound = Config<SoundConfig>();
    Switch("Hiding/Music/Toggle", true);
    EXPECT_TRUE(sound.musicEnabled);
    // The switch must act at once on the running loop as well as on the setting, and switching off
    // must end the loop.
    EXPECT_TRUE(Service<SoundService>().GetLoop(sound.gameMusic));
    Switch("Hiding/Music/Toggle", false);
    EXPECT_FALSE(Service<SoundService>().GetLoop(sound.gameMusic));
}

TEST_F(CheatMenuTest, SpawnedEnemiesJoinAGroupOfTheirOwnAndComeForThePlayer) {
    // Enemies appear about 5 in front of the player, so with 20 they are well within the distance
    // at which they attack. It is set before play begins.
    Config<EnemyConfig>().aggroDistance = 20;
    Play(level);
    Type("Spawn/Count/Field", "3");
    Widget<Dropdown>("Spawn/Kind/Dropdown").SetValue(0);
    Click("Spawn/Kind/Spawn");
    RunSteps(3);

    std::vector<GameEntity*> enemies;
    for (GameEntity& enemy : Game().GetGroup(GameMatcher::Enemy)) enemies.push_back(&enemy);
    ASSERT_EQ(enemies.size(), 3u);
    // The distance below is measured from a point 5 ahead of the player, with 1.5 to spare.
    const Vector3 player = Game().playerEntity()->rigidBody().value->Position();
    for (GameEntity* enemy : enemies) {
        ASSERT_TRUE(enemy->hasEnemyGroupId() && enemy->enemyGroupId().value);
        // The group is an entity of its own, which the enemies reach through the link in their
        // group id.
        EXPECT_TRUE(enemy->enemyGroupId().value->Entity()->isEnemyGroup());
        const Transform& body = enemy->sceneObject().instance->GetTransform();
        EXPECT_NEAR(glm::distance(body.Position(), player + Vector3(0, 0, 5)), 0, 1.5f)
            << "they push one another apart";
    }
    RunSeconds(3);
    for (GameEntity* enemy : enemies) EXPECT_TRUE(enemy->isAwake() && enemy->isAggro());

    Type("Spawn/Count/Field", "some");
    Click("Spawn/Kind/Spawn");
    RunSteps();
    // A count that cannot be read spawns nothing. Falling back to the last good number would make
    // 6 here.
    EXPECT_EQ(Game().GetGroup(GameMatcher::Enemy).count(), 3);
}

TEST_F(CheatMenuTest, LoadsALevelCountedFromOneAndResetsProgressByQuitting) {
    Write("levels/first", "objects: []");
    Write("levels/second", "objects: []");
    Write("config/zones",
          "ZoneList: {zones: [{levels: [{sceneName: levels/first}]}, "
          "{levels: [{sceneName: levels/first}, {sceneName: levels/second}]}]}");
    BootWithZones();
    struct Case {
        const char *zone, *level;
        int loadedZone, loadedLevel;
    };
    // The menu counts from 1 and the service from 0, so 2 and 2 load zone 1, level 1. The row with
    // x changes nothing. The one after it moves away from the first level, so that the last row
    // shows zeros leading back to it.
    for (const Case& row : {Case{"2", "2", 1, 1}, Case{"1", "1", 0, 0}, Case{"0", "x", 0, 0}, Case{"2", "1", 1, 0},
                            Case{"0", "0", 0, 0}}) {
        SCOPED_TRACE(fmt::format("{} {}", row.zone, row.level));
        Type("Level/Place/Zone", row.zone);
        Type("Level/Place/Level", row.level);
        Click("Level/Actions/Load");
        // The condition may hold at once when the click loads nothing, as in the row that has no
        // number for the level.
        RunUntil([&] { return Meta().isLevelLoaded() && !Service<LevelService>().IsLoading(); });
        RunSteps();
        EXPECT_EQ(Meta().currentZone().number, row.loadedZone);
        EXPECT_EQ(Meta().currentLevel().number, row.loadedLevel);
    }

    KeyValueStore& store = GetRuntime().Get<KeyValueStore>();
    // Values are stored directly, so the reset certainly has something to remove.
    store.SetInt("pvn.level", 1);
    store.SetInt("pvn.zone", 1);
    Click("Level/Actions/Reset");
    RunFrames();
    // Frames have run since the click, so this would also notice progress saved again on the way
    // out.
    EXPECT_FALSE(store.Has("pvn.level") || store.Has("pvn.zone"));
    EXPECT_TRUE(GetRuntime().HasQuit());
}

}  // namespace
}  // namespace Pevrane
