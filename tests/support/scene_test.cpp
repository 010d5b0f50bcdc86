/*
 * Builds the platform and the runtime on demand, so a test can set options, types and content
 * files before the first call that needs them. Loading, finding objects and running frames go
 * through GetRuntime. Reported errors gather in one list across restarts, and what is left in it
 * at TearDown fails the test.
 */
#include "support/scene_test.h"

namespace Engine {

void SceneTest::TearDown() {
    // Comes before the errors are read, so that those reported while objects are destroyed count
    // too.
    Restart();
    for (const std::string& error : TakeErrors()) ADD_FAILURE() << "reported: " << error;
}

Runtime& SceneTest::GetRuntime() {
    if (_runtime) return *_runtime;

    ContentFolders folders = ContentFolders::OfThisBuild();
    folders.sources.insert(folders.sources.begin(), content.Path());
    _runtime = std::make_unique<Runtime>(GetPlatform(), types, folders);
    _runtime->Log().SetPrinting(false);
    _runtime->Log().written.Add([this](Severity severity, std::string_view message) {
        if (severity != Severity::Info) (severity == Severity::Error ? _errors : warnings).emplace_back(message);
    });
    return *_runtime;
}

WindowlessPlatform& SceneTest::GetPlatform() {
    // Filled in before MakePlatform reads the options. The folder belongs to the fixture, so it
    // lasts through a Restart.
    if (options.dataFolder.empty()) options.dataFolder = _data.Path();
    if (!_platform) _platform = MakePlatform();
    return *_platform;
}

std::unique_ptr<WindowlessPlatform> SceneTest::MakePlatform() {
    return std::make_unique<WindowlessPlatform>(options);
}

void SceneTest::Restart() {
    // The runtime goes first, as it was built on the platform.
    _runtime.reset();
    _platform.reset();
}

void SceneTest::Write(const std::string& path, std::string_view yaml) {
    WriteFile(content.Path() / (path + ".yaml"), yaml);
}

Scene& SceneTest::Load(std::string_view yaml) {
    // A new number for each call gives scene1, scene2 and so on, so that no load meets the file of
    // an earlier one.
    const std::string path = fmt::format("scene{}", ++_scenesLoaded);
    Write(path, yaml);
    return GetRuntime().Scenes().LoadNow(path);
}

std::string SceneTest::LoadError(std::string_view yaml) {
    try {
        Load(yaml);
        return {};
    } catch (const Error& error) {
        return error.what();
    }
}

SceneObject& SceneTest::Object(std::string_view name) {
    const SceneManager& scenes = GetRuntime().Scenes();
    std::vector<SceneObject*> objects = scenes.Objects();
    // What the test has loaded comes before whatever lasts from scene to scene.
    std::ranges::stable_partition(
        objects, [&](const SceneObject* object) { return &object->GetScene() != &scenes.PersistentScene(); });
    for (SceneObject* object : objects) {
        if (object->Name() == name) return *object;
    }
    throw Error("there is no object named '{}'", name);
}

void SceneTest::RunFrames(int count) {
    for (int frame = 0; frame < count; ++frame) GetRuntime().RunFrame();
}

void SceneTest::RunSeconds(double seconds) {
    RunFrames(static_cast<int>(std::lround(seconds * options.framesPerSecond)));
}

bool SceneTest::RunUntil(const std::function<bool()>& condition, double seconds) {
    // At 60 frames a second, 0.1 seconds allow 6 frames. The condition is tested before each and
    // once more after the last, so zero seconds still test it once.
    for (long left = std::lround(seconds * options.framesPerSecond); !condition(); --left) {
        if (left == 0) return false;
        RunFrames();
    }
    return true;
}

namespace {

MATCHER_P2(IsWithin, tolerance, expected, "") {
    return Distance(arg, expected) <= tolerance;
}

}  // namespace

testing::Matcher<Vector3> IsNear(Vector3 expected, float tolerance) {
    return IsWithin(tolerance, expected);
}

}  // namespace Engine

void glm::PrintTo(const vec2& vector, std::ostream* out) {
    *out << fmt::format("({}, {})", vector.x, vector.y);
}

void glm::PrintTo(const vec3& vector, std::ostream* out) {
    *out << fmt::format("({}, {}, {})", vector.x, vector.y, vector.z);
}
