// Loads every record and template, so that a bad one fails the build, and stores what is slow to make from them.

#include <set>

#include "app/game_types.h"
#include "engine/platform/windowless_platform.h"
#include "engine/render/model.h"
#include "engine/scene/runtime.h"

using namespace Engine;

namespace {

void Bake(AssetLibrary& assets, const std::string& path) {
    if (path.starts_with("scenes/") || path.starts_with("levels/")) return;
    // A sound is made as it loads, and a mesh when it is asked for.
    if (const auto model = assets.Load(path).As<Model>()) {
        for (const Detail detail : {Detail::Fine, Detail::Coarse}) model->BuildMesh(detail, assets);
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
    for (const std::string& path : runtime.Assets().List("")) {
        try {
            Bake(runtime.Assets(), path);
        } catch (const std::exception& failure) {
            if (failures.insert(failure.what()).second) runtime.Log().Report(failure.what());
        }
    }
    return runtime.Log().ErrorCount() == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}
