/*
 * Lets the cheat menu show and change the colours of a running level. Each panel subscribes to its
 * input fields in OnCreate; typed text goes through OnColor, which parses it, has the panel store
 * the colour in the marketing config and repaint the scene where that is needed, and then updates
 * the preview. In the other direction, the opening of the surrounding window calls ShowHexColor,
 * which fills the fields from the scene or the config. The config has to be injected before either
 * path runs, because the panels use the pointer unchecked.
 */
#include "dev_tools/cheat_menu/colour_panels.h"

#include "common/gui/windows/window.h"
#include "dev_tools/cheat_menu/cheat_menu_numbers.h"
#include "dev_tools/cheat_menu/marketing_config.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/image.h"
#include "engine/canvas/input_field.h"
#include "engine/canvas/toggle.h"
#include "engine/particles/particle_system.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "engine/render/shape.h"
#include "force/frenzy/frenzy_views.h"
#include "force/grab/force_grab_visualization_behaviour.h"
#include "force/swipe/force_visualization_behaviour.h"

namespace Pevrane {
namespace {

// The level's scenery is under the object that its setting template makes.
constexpr std::string_view enviroName = "Setting";

// Previews are optional fields in the Describe methods below, so a panel without one still works.
void Preview(const Ref<Image>& image, Color color) {
    if (image) image->SetColor(color);
}

/// Runs `apply` with the colour when the text is one, and shows it.
template <class Apply>
void OnColor(const std::string& text, const Ref<Image>& preview, Apply apply) {
    const std::optional<Color> color = ReadHexColor(text);
    // Text that is not a colour, such as one still being typed, leaves the config, the scene and
    // the preview as they were.
    if (!color) return;
    // The preview comes last, so it keeps its former colour if `apply` throws.
    apply(*color);
    Preview(preview, *color);
}

/// Writes the colour into the field and its preview, and applies nothing: the colour is on screen already.
void ShowHex(const Ref<InputField>& field, const Ref<Image>& preview, Color color) {
    // The quiet setter keeps this text from coming back through OnColor, which would put the test
    // materials on the scene just because the menu was opened.
    if (field) field->SetTextQuietly(HexText(color));
    // The preview is drawn opaque, so a colour with a low alpha can still be seen in it.
    Preview(preview, color.WithAlpha(1));
}

/// Runs `show` each time the menu around the panel opens, so that its fields start from what is on screen.
template <class Panel>
void ShowWhenOpened(Panel& panel) {
    // The window is looked up once, when the panel is created. A panel with no window above it is
    // not refreshed this way.
    if (auto* window = panel.Object().template FindInParents<Common::Window>()) {
        window->Opened().Add(&panel, [&panel](Common::Window&) { panel.ShowHexColor(); });
    }
}

/// The colour of the first renderer's first shape, which a model lists first: a floor's tiles rather than the slab
/// below them, and a rail's body rather than its trim. `otherwise` when it draws the model's own colours.
template <class Renderers>
Color DrawnColor(const Renderers& renderers, Color otherwise) {
    for (const Renderer* renderer : renderers) {
        // Null entries are allowed, since callers push the result of FindInChildren unchecked.
        // Disabled renderers are passed over because their colour is not on screen.
        if (!renderer || !renderer->IsEnabled()) continue;
        const auto* mesh = dynamic_cast<const MeshRenderer*>(renderer);
        const bool shaped = mesh && mesh->model && !mesh->model->shapes.empty();
        // The first shape names the material slot to read: if that shape uses slot 2, the colour
        // comes from material 2. Without a model or shapes, slot 0 is read.
        const Ref<Material> material = renderer->SharedMaterial(shaped ? mesh->model->shapes.front().slot : 0);
        // The first enabled renderer settles the answer, even when it has no material; later ones
        // are not consulted.
        return material ? material->color : otherwise;
    }
    return otherwise;
}

// Gives an empty list when the level has no scenery object, so that DrawnColor falls back to the
// config's colour and the menu can still open. Paint, which has to change something, throws in the
// same case.
std::vector<Renderer*> SceneryOnLayers(Runtime& runtime, LayerMask layers) {
    std::vector<Renderer*> found;
    SceneObject* enviro = runtime.Scenes().FindObject(enviroName);
    if (!enviro) return found;
    for (Renderer* renderer : enviro->FindAllInChildren<Renderer>()) {
        if (layers.Contains(renderer->Object().GetLayer())) found.push_back(renderer);
    }
    return found;
}

// Reaches every particle system below the object, so an effect built from several systems changes
// as a whole.
void RecolorParticlesUnder(SceneObject* object, Color color) {
    if (!object) return;
    for (ParticleSystem* ps : object->FindAllInChildren<ParticleSystem>()) {
        CheatMenuGameplayColors::ColorParticle(*ps, color);
    }
}

}  // namespace

void CheatMenuEnviroColors::Describe(Description<CheatMenuEnviroColors>& type) {
    type.Field("colorGround", &CheatMenuEnviroColors::colorGround).Required();
    type.Field("colorWalls", &CheatMenuEnviroColors::colorWalls).Required();
    // Not marked Required, unlike the input fields: OnCreate uses those unchecked, while the
    // preview is tested for null before use.
    type.Field("previewGround", &CheatMenuEnviroColors::previewGround);
    type.Field("previewWalls", &CheatMenuEnviroColors::previewWalls);
    type.Inject(&CheatMenuEnviroColors::marketingConfig);
}

void CheatMenuEnviroColors::OnCreate() {
    colorGround->onValueChanged.Add(this, &CheatMenuEnviroColors::OnGroundChanged);
    colorWalls->onValueChanged.Add(this, &CheatMenuEnviroColors::OnWallsChanged);
    ShowWhenOpened(*this);
}

// Reads the colour from the scenery itself, so before any repaint the fields show the level's own
// colours. The config's test material colour stands in when nothing suitable is found.
void CheatMenuEnviroColors::ShowHexColor() {
    ShowHex(colorGround, previewGround,
            DrawnColor(SceneryOnLayers(GetRuntime(), marketingConfig->groundLayers), marketingConfig->GroundColor()));
    ShowHex(colorWalls, previewWalls,
            DrawnColor(SceneryOnLayers(GetRuntime(), marketingConfig->wallsLayers), marketingConfig->WallsColor()));
}

void CheatMenuEnviroColors::OnGroundChanged(const std::string& text) {
    OnColor(text, previewGround, [&](Color color) {
        // The material gets its colour first and is then handed to the renderers, so they all
        // share one material with the new colour.
        marketingConfig->SetGroundColor(color);
        Paint(marketingConfig->groundTestMaterial, marketingConfig->groundLayers);
    });
}

void CheatMenuEnviroColors::OnWallsChanged(const std::string& text) {
    OnColor(text, previewWalls, [&](Color color) {
        marketingConfig->SetWallsColor(color);
        Paint(marketingConfig->wallsTestMaterial, marketingConfig->wallsLayers);
    });
}

// Replaces the materials of the enabled scenery renderers on the given layers. It reaches only the
// renderers present at the time of the call; scenery added later keeps its own materials until the
// next colour is entered.
void CheatMenuEnviroColors::Paint(const Ref<Material>& material, LayerMask layers) {
    SceneObject* enviro = GetRuntime().Scenes().FindObject(enviroName);
    if (!enviro) throw Error("there is no scenery object named {} to recolour", enviroName);
    for (Renderer* renderer : enviro->FindAllInChildren<Renderer>()) {
        // The layer is that of the renderer's own object, not of its parents. SetAllMaterials
        // covers every slot, so a floor's tiles and the slab below them end up in one colour.
        if (renderer->IsEnabled() && layers.Contains(renderer->Object().GetLayer()))
            renderer->SetAllMaterials(material);
    }
}

void CheatMenuFogColor::Describe(Description<CheatMenuFogColor>& type) {
    type.Field("colorHash", &CheatMenuFogColor::colorHash).Required();
    type.Field("startDist", &CheatMenuFogColor::startDist).Required();
    type.Field("endDist", &CheatMenuFogColor::endDist).Required();
    type.Field("colorPreview", &CheatMenuFogColor::colorPreview);
    type.Inject(&CheatMenuFogColor::marketingConfig);
}

void CheatMenuFogColor::OnCreate() {
    colorHash->onValueChanged.Add(this, &CheatMenuFogColor::OnColorChanged);
    // Distances wait for the end of the edit, whereas the colour follows each change. Applied on
    // each change, typing 25 would first set 2, and ShowDistances would rewrite the field under
    // the user's hands.
    startDist->onEditEnded.Add(this, &CheatMenuFogColor::OnStartChanged);
    endDist->onEditEnded.Add(this, &CheatMenuFogColor::OnEndChanged);
    ShowWhenOpened(*this);
}

// Fog has no renderers to inspect: its colour and distances are read from the environment through
// the config.
void CheatMenuFogColor::ShowHexColor() {
    ShowHex(colorHash, colorPreview, marketingConfig->FogColor());
    ShowDistances();
}

void CheatMenuFogColor::OnColorChanged(const std::string& text) {
    // The config writes straight into the environment in force, so nothing has to be repainted
    // here.
    OnColor(text, colorPreview, [&](Color color) { marketingConfig->SetFogColor(color); });
}

void CheatMenuFogColor::OnStartChanged(const std::string& text) {
    const std::optional<float> metres = ReadDecimal(text);
    if (!metres) return;
    marketingConfig->SetFogStartDistance(*metres);
    // Writes back the stored value, so the field shows the number in the menu's own format rather
    // than as it was typed.
    ShowDistances();
}

void CheatMenuFogColor::OnEndChanged(const std::string& text) {
    const std::optional<float> metres = ReadDecimal(text);
    if (!metres) return;
    marketingConfig->SetFogEndDistance(*metres);
    ShowDistances();
}

void CheatMenuFogColor::ShowDistances() {
    startDist->SetText(NumberText(marketingConfig->fogStartDistance()));
    endDist->SetText(NumberText(marketingConfig->fogEndDistance()));
}

void CheatMenuGameplayColors::Describe(Description<CheatMenuGameplayColors>& type) {
    type.Field("colorEnemies", &CheatMenuGameplayColors::colorEnemies).Required();
    type.Field("colorHands", &CheatMenuGameplayColors::colorHands).Required();
    type.Field("colorForce", &CheatMenuGameplayColors::colorForce).Required();
    type.Field("colorObstacles", &CheatMenuGameplayColors::colorObstacles).Required();
    type.Field("previewEnemies", &CheatMenuGameplayColors::previewEnemies);
    type.Field("previewHands", &CheatMenuGameplayColors::previewHands);
    type.Field("previewForce", &CheatMenuGameplayColors::previewForce);
    type.Field("previewObstacles", &CheatMenuGameplayColors::previewObstacles);
    type.Inject(&CheatMenuGameplayColors::Init);
}

// The groups are fetched once and kept; their members are read afresh each time a handler or
// ShowHexColor needs them.
void CheatMenuGameplayColors::Init(KelvrimMarketingConfig& config, Contexts& contexts) {
    marketingConfig = &config;
    _group = contexts.game.GetGroup(GameMatcher::Enemy);
    _groupObstacles = contexts.game.GetGroup(GameMatcher::Obstacle);
}

void CheatMenuGameplayColors::OnCreate() {
    colorEnemies->onValueChanged.Add(this, &CheatMenuGameplayColors::OnEnemiesChanged);
    colorHands->onValueChanged.Add(this, &CheatMenuGameplayColors::OnHandsChanged);
    colorForce->onValueChanged.Add(this, &CheatMenuGameplayColors::OnForceChanged);
    colorObstacles->onValueChanged.Add(this, &CheatMenuGameplayColors::OnObstaclesChanged);
    ShowWhenOpened(*this);
}

// Enemies and obstacles are read from what is drawn, with the config as the fallback. The hands
// and the force have no such lookup and always show the config's colour.
void CheatMenuGameplayColors::ShowHexColor() {
    std::vector<const Renderer*> enemies;
    _group->GetEntities(_buffer);
    for (const Ref<GameEntity>& enemy : _buffer) {
        // An entity can be in the group without a scene object, or with an empty reference to one,
        // so both are checked before the instance is used.
        if (!enemy || !enemy->hasSceneObject() || !enemy->sceneObject().instance) continue;
        // May push null for an enemy without a skinned mesh; DrawnColor skips such entries.
        enemies.push_back(enemy->sceneObject().instance->FindInChildren<SkinnedMeshRenderer>());
    }
    std::vector<const Renderer*> obstacles;
    _groupObstacles->GetEntities(_bufferObstacles);
    for (const Ref<GameEntity>& obstacle : _bufferObstacles) {
        // Exploding obstacles are left out here and in OnObstaclesChanged, so the colour shown
        // comes from the same obstacles that an edit would repaint.
        if (!obstacle || obstacle->isExploding() || !obstacle->hasSceneObject()) continue;
        if (const Ref<SceneObject>& object = obstacle->sceneObject().instance) {
            obstacles.push_back(object->FindInChildren<Renderer>());
        }
    }
    ShowHex(colorEnemies, previewEnemies, DrawnColor(enemies, marketingConfig->EnemiesColor()));
    ShowHex(colorHands, previewHands, marketingConfig->HandsColor());
    ShowHex(colorForce, previewForce, marketingConfig->ForceColor());
    ShowHex(colorObstacles, previewObstacles, DrawnColor(obstacles, marketingConfig->ObstaclesColor()));
}

void CheatMenuGameplayColors::OnEnemiesChanged(const std::string& text) {
    OnColor(text, previewEnemies, [&](Color color) {
        marketingConfig->SetEnemiesColor(color);
        _group->GetEntities(_buffer);
        for (const Ref<GameEntity>& enemy : _buffer) {
            if (!enemy || !enemy->hasSceneObject() || !enemy->sceneObject().instance) continue;
            // Only the first skinned mesh found under an enemy is repainted, the same one that
            // ShowHexColor reads. Its other renderers keep their materials.
            if (auto* renderer = enemy->sceneObject().instance->FindInChildren<SkinnedMeshRenderer>()) {
                renderer->SetAllMaterials(marketingConfig->enemiesTestMaterial);
            }
        }
    });
}

void CheatMenuGameplayColors::OnHandsChanged(const std::string& text) {
    // No renderers are visited: the config changes the hands' material itself, and whatever draws
    // with that material follows.
    OnColor(text, previewHands, [&](Color color) { marketingConfig->SetHandsColor(color); });
}

void CheatMenuGameplayColors::OnForceChanged(const std::string& text) {
    OnColor(text, previewForce, [&](Color color) {
        marketingConfig->SetForceColor(color);
        SceneManager& scenes = GetRuntime().Scenes();
        // The effects are looked up on each edit rather than kept, so the ones in the current
        // scenes are used.
        const auto* swipe = scenes.Find<ForceVisualizationBehaviour>();
        const auto* grab = scenes.Find<ForceGrabVisualizationBehaviour>();
        const auto* frenzy = scenes.Find<FrenzyAttackBehaviour>();
        // All three are checked before any is touched, so a missing effect cannot leave the others
        // half recoloured. The config already holds the new colour by then.
        if (!swipe || !grab || !frenzy)
            throw Error("the force colour needs the swipe's, the grab's and the frenzy's effects");
        // The casts give the three pointers one type, which a braced list in a range-based for
        // needs.
        for (const Behaviour* effect : {static_cast<const Behaviour*>(swipe), static_cast<const Behaviour*>(grab),
                                        static_cast<const Behaviour*>(frenzy)}) {
            RecolorParticlesUnder(&effect->Object(), color);
        }
    });
}

void CheatMenuGameplayColors::OnObstaclesChanged(const std::string& text) {
    OnColor(text, previewObstacles, [&](Color color) {
        marketingConfig->SetObstaclesColor(color);
        _groupObstacles->GetEntities(_bufferObstacles);
        for (const Ref<GameEntity>& obstacle : _bufferObstacles) {
            if (!obstacle || obstacle->isExploding() || !obstacle->hasSceneObject()) continue;
            const Ref<SceneObject>& object = obstacle->sceneObject().instance;
            if (!object) continue;
            // Unlike an enemy, an obstacle has all its enabled renderers repainted.
            for (Renderer* renderer : object->FindAllInChildren<Renderer>()) {
                if (renderer->IsEnabled()) renderer->SetAllMaterials(marketingConfig->obstaclesTestMaterial);
            }
        }
    });
}

// The colour list shrinks to the one colour, and the gradient over a particle's life is rebuilt so
// that it no longer brings in hues of its own.
void CheatMenuGameplayColors::ColorParticle(ParticleSystem& ps, Color newColor) {
    ps.colors = {newColor};
    Gradient fading;
    for (const Gradient::Stop& stop : ps.colorOverLife.stops) {
        // A stop keeps its time and alpha and takes the rest from the default Color. One at time
        // 0.7 with alpha 0.2 still sits at 0.7 with alpha 0.2, so the particle fades as before.
        fading.stops.push_back({stop.time, Color().WithAlpha(stop.color.a)});
    }
    ps.colorOverLife = fading;
}

void CheatMenuSkyboxColor::Describe(Description<CheatMenuSkyboxColor>& type) {
    type.Field("toggle", &CheatMenuSkyboxColor::toggle).Required();
    type.Field("colorHash", &CheatMenuSkyboxColor::colorHash).Required();
    type.Field("content", &CheatMenuSkyboxColor::content).Required();
    type.Field("colorPreview", &CheatMenuSkyboxColor::colorPreview);
    type.Inject(&CheatMenuSkyboxColor::Init);
}

void CheatMenuSkyboxColor::Init(KelvrimMarketingConfig& config) {
    marketingConfig = &config;
    // The toggle means "sky off": it is on when SkyboxDisabled() is true.
    toggle->SetOn(config.SkyboxDisabled());
}

void CheatMenuSkyboxColor::OnCreate() {
    toggle->onValueChanged.Add(this, &CheatMenuSkyboxColor::OnToggled);
    colorHash->onValueChanged.Add(this, &CheatMenuSkyboxColor::OnColorChanged);
    ShowContent(false);
    ShowWhenOpened(*this);
}

void CheatMenuSkyboxColor::ShowHexColor() {
    // Reads the main camera through the config, which throws when there is no main camera.
    ShowHex(colorHash, colorPreview, marketingConfig->BackgroundColor());
}

void CheatMenuSkyboxColor::OnToggled(bool disabled) {
    // The background colour matters only while the sky is off, so its controls are usable exactly
    // when `disabled` is true.
    ShowContent(disabled);
    marketingConfig->SetSkyboxDisabled(disabled);
}

void CheatMenuSkyboxColor::OnColorChanged(const std::string& text) {
    OnColor(text, colorPreview, [&](Color color) { marketingConfig->SetBackgroundColor(color); });
}

// Unusable controls stay visible at half alpha but no longer block raycasts, so the pointer does
// not reach them.
void CheatMenuSkyboxColor::ShowContent(bool usable) {
    content->SetAlpha(usable ? 1 : 0.5f);
    content->SetBlocksRaycasts(usable);
}

}  // namespace Pevrane
