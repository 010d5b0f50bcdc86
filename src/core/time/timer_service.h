#pragma once

#include "core/loop/frame_timer.h"
#include "engine/inject/container.h"
#include "generated/contexts.h"

namespace Pevrane {

/// Calls back in the first physics step after a delay. Destroying a timer's entity cancels it, as the end of the level
/// does: `_timers->SetTimer(0.5f, {this, &DoorSystem::Close})`.
class TimerService {
public:
    static void Describe(Description<TimerService>& type);

    TimerService(Contexts& contexts, const FrameTimer& frameTimer) : _contexts(contexts), _frameTimer(frameTimer) {}

    GameEntity& SetTimer(float delay, TimeMode timeMode, const Callback<>& callback);
    GameEntity& SetTimer(float delay, const Callback<>& callback) {
        return SetTimer(delay, TimeMode::Scaled, callback);
    }
    GameEntity& SetUnscaledTimer(float delay, const Callback<>& callback) {
        return SetTimer(delay, TimeMode::Unscaled, callback);
    }
    GameEntity& SetSimulationTimer(float delay, const Callback<>& callback) {
        return SetTimer(delay, TimeMode::Simulation, callback);
    }

    float Time() const { return _frameTimer.ScaledTime(); }
    float UnscaledTime() const { return _frameTimer.UnscaledTime(); }
    float SimulationTime() const { return _frameTimer.SimulationTime(); }
    float TimeIn(TimeMode timeMode) const;

private:
    Contexts& _contexts;
    const FrameTimer& _frameTimer;
};

class TimerInstaller final : public Installer {
public:
    void InstallBindings(Container& container) override { container.Bind<TimerService>(); }
};

}  // namespace Pevrane
