/*
 * Advances the clocks once a frame, then lets fixed physics steps catch up with scaled time.
 */
#include "engine/tasks/clock.h"

#include "engine/base/error.h"
#include "engine/math/scalar.h"

namespace Engine {

void Clock::SetScale(float scale) {
    // Beyond this, the physics steps of one frame would never end.
    constexpr float fastest = 100;
    // Negated so that NaN, which fails both comparisons, is refused too.
    if (!(scale >= 0 && scale <= fastest)) throw Error("the time scale cannot be {}", scale);
    _scale = scale;
}

void Clock::SetFixedStep(double seconds) {
    if (!(seconds > 0)) throw Error("the physics step cannot be {} s", seconds);
    _fixedStep = seconds;
}

float Clock::StepFraction() const {
    return Clamp01(static_cast<float>((_scaled - _stepTime) / _fixedStep));
}

void Clock::BeginFrame(double realTime) {
    _unscaledDelta = std::clamp(realTime - _real, 0.0, longestFrame);
    _delta = _unscaledDelta * _scale;
    _real = realTime;
    _unscaled += _unscaledDelta;
    _scaled += _delta;
    ++_frameCount;
}

bool Clock::BeginStep() {
    // From zero, a 0.05 s frame with steps of 0.02 gives two steps and leaves 0.01, a StepFraction
    // of 0.5.
    if (_scale == 0 || !Reached(_scaled, _stepTime + _fixedStep)) return false;
    _stepTime += _fixedStep;
    _inStep = true;
    ++_stepCount;
    return true;
}

}  // namespace Engine
