#pragma once

#include "engine/platform/scripted_finger.h"
#include "engine/scene/runtime.h"
#include "generated/contexts.h"

namespace Pevrane {

/// One run of the real game, from its boot until it quits.
class Session final : public Referable {
public:
    /// Draws only when it `canDraw`, and then only for `RunFrameAndShoot`.
    Session(const WindowlessPlatform::Options& options, ContentFolders content, bool canDraw);

    /// Runs the game into the main menu. Throws when it does not get there.
    void Boot();
    void RunFrameAndShoot(const std::filesystem::path& png);
    /// Ends the game as closing its window does, so that it saves.
    void Quit();

    Runtime& GetRuntime() { return _runtime; }
    WindowlessPlatform& GetPlatform() { return *_platform; }
    ScriptedFinger& Finger() { return _finger; }
    Contexts& GetContexts() { return _contexts; }
    template <class T>
    T& Service() {
        return _runtime.Scenes().ContainerInForce().Resolve<T>();
    }

private:
    std::unique_ptr<WindowlessPlatform> _platform;
    Runtime _runtime;
    Contexts& _contexts = Contexts::sharedInstance();
    ScriptedFinger _finger{*_platform, _runtime.Time()};
    bool _booted = false;
};

}  // namespace Pevrane
