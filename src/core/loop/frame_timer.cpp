/*
 * Copies the clock's readings on Update, so that readers between two updates see the same times;
 * the fixed step is read once, at construction.
 */
#include "core/loop/frame_timer.h"

namespace Pevrane {

void FrameTimer::Describe(Description<FrameTimer>& type) {
    type.Constructor<Clock&>();
}

FrameTimer::FrameTimer(Clock& clock) : _clock(clock), _fixedStep(clock.FixedStep()) {
    clock.SetTargetFrameRate(targetFrameRate);
}

void FrameTimer::Update() {
    _deltaTime = _clock.Delta();
    _simulationTime = _clock.RealNow();
    _unscaledTime = _clock.UnscaledNow();
    _scaledTime = _clock.Now();
}

}  // namespace Pevrane
