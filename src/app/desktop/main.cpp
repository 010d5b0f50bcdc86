/*
 * Starts the game: opens the window platform, builds the runtime over the registered types, loads
 * the boot scene and hands control to the run loop, whose result becomes the exit code.
 */
#include "app/game_types.h"
#include "core/product.h"
#include "engine/platform/key_value_store.h"
#include "engine/platform/sdl/window_platform.h"
#include "engine/render/render_world.h"
#include "engine/scene/runtime.h"

int main() {
    try {
        Engine::WindowPlatform platform(Pevrane::productName, "kelvrim");
        Engine::Runtime runtime(platform, Pevrane::GameTypes(), Engine::ContentFolders::OfThisBuild());
        // The store comes first, so that a second copy of the game stops before it touches anything.
        runtime.Get<Engine::KeyValueStore>();
        // Antialiasing goes off when drawing is done in software, and this is settled before the
        // first scene loads.
        runtime.Get<Engine::RenderWorld>().antiAliasing = !Engine::Gl::DrawsInSoftware();
        runtime.Scenes().LoadNow(Pevrane::bootScene);
        return runtime.Run();
    } catch (const Engine::FolderInUse& inUse) {
        // Printed as it stands, without the prefix that other failures get.
        fmt::print(stderr, "{}\n", inUse.what());
        return EXIT_FAILURE;
    } catch (const std::exception& failure) {
        fmt::print(stderr, "the game could not start: {}\n", failure.what());
        return EXIT_FAILURE;
    }
}
