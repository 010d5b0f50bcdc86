// Loads every record, template and level, so that a bad one fails the build, and stores what is slow to make from them.

#include <set>

#include "app/game_types.h"
#include "core/levels/zone_list.h"
#include "engine/platform/windowless_platform.h"
#include "engine/render/model.h"
#include "engine/scene/runtime.h"

using namespace Engine;

namespace {

bool IsScene(const std::string& path) {
    return path.starts_with("scenes/") || path.starts_with("levels/");
}

void Bake(Runtime& runtime, const std::string& path) {
    if (IsScene(path)) return runtime.Scenes().Check(path);
    // A sound is made as it loads, and a mesh when it is asked for.
    AssetLibrary& assets = runtime.Assets();
    if (const auto model = assets.Load(path).As<Model>()) {
        for (const Detail detail : {Detail::Fine, Detail::Coarse}) model->BuildMesh(detail, assets);
    }
}

/// A level that the zones name and that is missing or kept elsewhere would otherwise fail only once it is reached.
void CheckZones(Runtime& runtime) {
    const auto zones = runtime.Assets().Load<Pevrane::ZoneList>("config/zones");
    for (const Ref<Pevrane::ZoneConfig>& zone : zones->zones) {
        for (const Ref<Pevrane::LevelConfig>& level : zone->levels) {
            if (!runtime.Assets().Exists(level->sceneName)) {
                throw Error("config/zones: sceneName: there is no level {}", level->sceneName);
            }
            if (!IsScene(level->sceneName)) runtime.Scenes().Check(level->sceneName);
        }
    }
}

}  // namespace

int main() {
    WindowlessPlatform platform({.sound = true});
    ContentFolders folders = ContentFolders::OfThisBuild();
    folders.baking = true;
    Runtime runtime(platform, Pevrane::GameTypes(), std::move(folders));

    // A bad template fails everything that uses it, with the same message.
    std::set<std::string> failures;
    const auto check = [&](const std::function<void()>& step) {
        try {
            step();
        } catch (const std::exception& failure) {
            if (failures.insert(failure.what()).second) runtime.Log().Report(failure.what());
        }
    };
    for (const std::string& path : runtime.Assets().List("")) check([&] { Bake(runtime, path); });
    check([&] { CheckZones(runtime); });
    return runtime.Log().ErrorCount() == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}
