/*
 * Hosts the game without a window and advances it only when a method here, or the caller through
 * the runtime, runs a frame.
 */
#include "session/session.h"

#include "app/game_types.h"
#include "core/boot/boot_strapper.h"
#include "engine/platform/sdl/offscreen_platform.h"

namespace Pevrane {
namespace {

constexpr float longestBoot = 60;  ///< simulated seconds

std::unique_ptr<WindowlessPlatform> MakePlatform(const WindowlessPlatform::Options& options, bool canDraw) {
    if (canDraw) return std::make_unique<OffscreenPlatform>(options);
    return std::make_unique<WindowlessPlatform>(options);
}

}  // namespace

// The platform is declared before the runtime that refers to it, so it is built first and
// destroyed last.
Session::Session(const WindowlessPlatform::Options& options, ContentFolders content, bool canDraw)
    : _platform(MakePlatform(options, canDraw)), _runtime(*_platform, GameTypes(), std::move(content)) {}

void Session::Boot() {
    // Subscribed before the boot scene loads, so that an early finish is not missed.
    BootStrapper::BootDone().Add(this, [this] { _booted = true; });
    _runtime.Scenes().LoadNow(bootScene);
    while (!_booted) {
        if (_runtime.HasQuit() || _runtime.Time().RealNow() > longestBoot) throw Error("the boot did not finish");
        _runtime.RunFrame();
    }
}

void Session::RunFrameAndShoot(const std::filesystem::path& png) {
    // The reference cast throws std::bad_cast for a session built without canDraw.
    auto& screen = dynamic_cast<OffscreenPlatform&>(*_platform);
    // Drawing is requested before the frame runs, and the picture saved after it.
    screen.DrawNextFrame();
    _runtime.RunFrame();
    screen.SavePng(png);
}

void Session::Quit() {
    _platform->Send({InputEvent::Kind::Quit});
    _runtime.RunFrame();
}

}  // namespace Pevrane
