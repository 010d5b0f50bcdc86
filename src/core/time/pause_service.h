/*
 * SetPause writes the Paused flag and eases the time scale to 0. The way back to 1 starts from the
 * flag's removal, whoever removes it. Init has to run first, since the other methods use its
 * pointers.
 */
#pragma once

#include "engine/assets/record.h"
#include "engine/inject/container.h"
#include "engine/tween/tween_handle.h"
#include "generated/contexts.h"

namespace Pevrane {

/// Sets the Paused flag, and eases time to a halt and back.
class PauseService final : public Referable {
public:
    static void Describe(Description<PauseService>& type);

    void Init(Contexts& contexts, Runtime& runtime);

    bool IsPaused() const { return _contexts->game.isPaused(); }
    void SetPause(bool value);

private:
    void OnPauseLifted(GameEntity& flag);
    void EaseTimeScale(float scale, Ease ease);

    Contexts* _contexts = nullptr;
    Runtime* _runtime = nullptr;
    TweenHandle _tween;
    // Set by SetPause and cleared when the flag goes, so a flag that others raise and remove
    // leaves the time scale alone.
    bool _holdsTime = false;
};

class PauseInstaller final : public Record, public Installer {
public:
    void InstallBindings(Container& container) override { container.Bind<PauseService>().AtOnce(); }
};

}  // namespace Pevrane
