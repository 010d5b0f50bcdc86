/*
 * A timer is an entity that holds its callback, its due time and the clock which that time belongs
 * to.
 */
#include "core/time/timer_service.h"

namespace Pevrane {

void TimerService::Describe(Description<TimerService>& type) {
    type.Constructor<Contexts&, const FrameTimer&>();
}

GameEntity& TimerService::SetTimer(float delay, TimeMode timeMode, const Callback<>& callback) {
    GameEntity& timer = _contexts.game.CreateEntity();
    // The due time is absolute: a delay of 0.5 set when the clock reads 12 gives 12.5.
    timer.AddTimer(TimeIn(timeMode) + delay, timeMode, callback);
    return timer;
}

float TimerService::TimeIn(TimeMode timeMode) const {
    if (timeMode == TimeMode::Scaled) return Time();
    return timeMode == TimeMode::Unscaled ? UnscaledTime() : SimulationTime();
}

}  // namespace Pevrane
