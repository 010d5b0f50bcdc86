#include "preview.h"

#include "engine/canvas/canvas.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/drawable_model.h"
#include "engine/render/environment.h"
#include "engine/render/render_world.h"
#include "engine/render/renderer.h"
#include "engine/scene/runtime.h"
#include "engine/tween/tween_path.h"
#include "session/session.h"

using namespace Engine;

namespace {

constexpr float eyeHeight = 1.6f;

Vector3 ToVector(const std::array<float, 3>& numbers) {
    return {numbers[0], numbers[1], numbers[2]};
}

/// Has the game boot into an empty level.
void WriteEmptyZone(const std::filesystem::path& folder) {
    WriteFile(folder / "config/zones.yaml", "ZoneList: {zones: [{levels: [{sceneName: levels/empty}]}]}");
    WriteFile(folder / "levels/empty.yaml", "objects: []");
}

/// The game stays for its services alone: its camera, hands and screens go out of sight.
void HideTheGame(SceneManager& scenes) {
    for (SceneObject* object : scenes.Objects()) {
        if (object->Find<Camera>() || object->Find<Renderer>() || object->Find<Canvas>()) object->SetActive(false);
    }
}

/// The scene, or null for a template.
Scene* LoadContent(Runtime& runtime, const std::string& path) {
    if (runtime.Assets().Document(Node::Text(path))->Find("objects")) return &runtime.Scenes().LoadNow(path);
    runtime.Scenes().Instantiate(*runtime.Assets().Load<Template>(path));
    return nullptr;
}

/// A box of a person's size when nothing has a model.
Bounds BoundsOf(const std::vector<MeshRenderer*>& renderers) {
    std::optional<Bounds> all;
    for (const MeshRenderer* renderer : renderers) {
        const Bounds box = renderer->model->Drawable(renderer->GetRuntime().Assets())
                               .bounds.Transformed(renderer->GetTransform().LocalToWorld());
        (all ? *all : all.emplace(box)).Include(box);
    }
    return all.value_or(Bounds::Around({}, Vector3(2)));
}

void Frame(Camera& camera, const Bounds& bounds, float orbit) {
    const Vector2 size = camera.ViewSize();
    const float slope = std::tan(Radians(camera.fieldOfView) / 2) * std::min(1.0f, size.x / size.y);
    const float distance = Length(bounds.Extents()) / std::sin(std::atan(slope));
    camera.GetTransform().SetPosition(bounds.Centre() + Euler({-18, orbit + 180, 0}) * Axis::forward * distance);
    camera.GetTransform().LookAt(bounds.Centre());
}

/// Metres of a level to show round its path: the track, the enemies and props on it, and the finish beyond its end.
constexpr float roundPath = 10;

/// The path that things move along in the scene, with room beside it; the scene's colliders when nothing moves.
Bounds PlanOf(const Scene& scene) {
    std::optional<Bounds> all;
    const auto include = [&](const Bounds& box) { (all ? *all : all.emplace(box)).Include(box); };
    for (const SceneObject* root : scene.Roots()) {
        for (const TweenPath* path : root->FindAllInChildren<TweenPath>()) {
            include(Bounds::Around(path->GetTransform().Position(), Vector3(2 * roundPath)));
            for (const Vector3& point : path->WorldWaypoints()) include(Bounds::Around(point, Vector3(2 * roundPath)));
        }
    }
    if (all) return *all;
    for (const SceneObject* root : scene.Roots()) {
        for (const Collider* collider : root->FindAllInChildren<Collider>()) {
            if (!collider->IsTrigger()) include(collider->WorldBounds());
        }
    }
    return all.value_or(Bounds::Around({}, Vector3(2)));
}

/// Looks straight down on the whole of a scene, with the way ahead up the picture, as a plan of a level does.
Camera& ShowFromAbove(Runtime& runtime, const Scene& scene) {
    for (Renderer* hand : runtime.Scenes().FindAll<Renderer>()) {
        if (hand->foreground) hand->Object().SetActive(false);
    }
    const Bounds bounds = PlanOf(scene);
    SceneObject& stage = runtime.Scenes().Instantiate(*runtime.Assets().Load<Template>("templates/preview_stage"));
    stage.GetTransform().FindChild("Floor")->Object().SetActive(false);
    Camera& camera = *stage.FindInChildren<Camera>();

    const Vector2 size = camera.ViewSize();
    const float slope = std::tan(Radians(camera.fieldOfView) / 2);
    const Vector3 half = bounds.Extents();
    const float height = std::max(half.z / slope, half.x / (slope * size.x / size.y)) * 1.05f;
    camera.GetTransform().SetPosition({bounds.Centre().x, bounds.max.y + height, bounds.Centre().z});
    camera.GetTransform().SetRotation(Euler({90, 0, 0}));
    camera.farPlane = height + bounds.Size().y + 10;

    // From so high the fog would hide it all.
    Environment& environment = Environment::InForce(runtime);
    environment.fogStart = camera.farPlane;
    environment.fogEnd = camera.farPlane * 2;
    environment.shadowDistance = 0;
    return camera;
}

/// Adds a camera and a floor. What is drawn in the foreground is seen as its owner sees it.
Camera& SetStage(Runtime& runtime, float orbit) {
    const std::vector<MeshRenderer*> renderers = runtime.Scenes().FindAll<MeshRenderer>();
    const Bounds bounds = BoundsOf(renderers);
    SceneObject& stage = runtime.Scenes().Instantiate(*runtime.Assets().Load<Template>("templates/preview_stage"));
    Camera& camera = *stage.FindInChildren<Camera>();
    const bool firstPerson = std::ranges::any_of(renderers, &Renderer::foreground);
    stage.GetTransform().FindChild("Floor")->SetPosition(
        {0, firstPerson ? -eyeHeight : std::min(0.0f, bounds.min.y), 0});
    if (firstPerson) {
        camera.fieldOfView = 70;
    } else {
        Frame(camera, bounds, orbit);
        if (!runtime.Scenes().Find<Environment>()) {
            // The sun comes round with the camera, so that it lights the side that is shown.
            Vector3& sun = Environment::InForce(runtime).sunDirection;
            sun = AngleAxis(orbit, Axis::up) * sun;
        }
    }
    return camera;
}

}  // namespace

bool Preview(const PreviewOptions& options) {
    const WindowlessPlatform::Options settings{.screen = {options.size[0], options.size[1]}};
    const TemporaryFolder emptyZone;
    WriteEmptyZone(emptyZone.Path());
    ContentFolders folders = ContentFolders::OfThisBuild();
    folders.sources.insert(folders.sources.begin(), options.extraFolders.begin(), options.extraFolders.end());
    folders.sources.insert(folders.sources.begin(), emptyZone.Path());
    Pevrane::Session session(settings, std::move(folders), true);
    session.Boot();
    Runtime& runtime = session.GetRuntime();
    HideTheGame(runtime.Scenes());

    const Scene* scene = LoadContent(runtime, options.content);
    Camera* own = Camera::Main(runtime);
    if (!own) own = scene ? &ShowFromAbove(runtime, *scene) : &SetStage(runtime, options.orbit);
    Transform& eye = own->GetTransform();
    if (options.eye) eye.SetPosition(ToVector(*options.eye));
    if (options.look) eye.LookAt(ToVector(*options.look));

    for (int frame = 1; frame < options.seconds * settings.framesPerSecond; ++frame) runtime.RunFrame();
    session.RunFrameAndShoot(options.shot);

    const Gl::Device& device = runtime.Get<RenderWorld>().Device();
    fmt::print("{}: {} draw calls, {} triangles\n", options.shot.string(), device.drawCalls, device.triangles);
    return runtime.Log().ErrorCount() == 0;
}
