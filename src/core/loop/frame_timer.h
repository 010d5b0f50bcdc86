#pragma once

#include "engine/reflect/description.h"
#include "engine/tasks/clock.h"
#include "generated/engine_names.h"

namespace Pevrane {

inline constexpr int targetFrameRate = 60;

/// The clocks as of the start of this frame or physics step, in seconds.
class FrameTimer {
public:
    static void Describe(Description<FrameTimer>& type);

    explicit FrameTimer(Clock& clock);

    void Update();

    /// The fixed step inside a physics step.
    float DeltaTime() const { return _deltaTime; }
    /// Stands still during a pause.
    float ScaledTime() const { return _scaledTime; }
    /// Real time since start-up.
    float SimulationTime() const { return _simulationTime; }
    float UnscaledTime() const { return _unscaledTime; }
    float FixedStep() const { return _fixedStep; }

private:
    const Clock& _clock;
    float _deltaTime = 0;
    float _scaledTime = 0;
    float _simulationTime = 0;
    float _unscaledTime = 0;
    float _fixedStep;
};

}  // namespace Pevrane
