// Films every clip of the content that names a scene, into the baked folder, where the game's players find them.

#include "app/game_types.h"
#include "engine/base/files.h"
#include "engine/platform/windowless_platform.h"
#include "engine/scene/runtime.h"
#include "film.h"

using namespace Engine;

int main(int argc, char** argv) {
    // With a folder, each filmed frame is also kept there as a picture, to look at.
    const std::filesystem::path frames = argc > 1 ? argv[1] : "";
    try {
        const ContentFolders content = ContentFolders::OfThisBuild();
        std::vector<Pevrane::Shot> shots;
        {
            WindowlessPlatform platform;
            Runtime runtime(platform, Pevrane::GameTypes(), content);
            for (const std::string& path : runtime.Assets().List("clips")) {
                const Ref<VideoClip> clip = runtime.Assets().TryLoad<VideoClip>(path);
                if (!clip || clip->scene.empty()) continue;
                if (clip->baked.empty()) throw Error("{}: baked: a filmed clip needs a file to go to", path);
                shots.emplace_back(*clip);
            }
        }
        // One game at a time, as a second runtime must not overlap the first.
        for (const Pevrane::Shot& shot : shots)
            WriteFile(content.baked / shot.baked, Pevrane::Film(shot, content, frames));
        return EXIT_SUCCESS;
    } catch (const std::exception& failure) {
        fmt::print(stderr, "clips: {}\n", failure.what());
        return EXIT_FAILURE;
    }
}
