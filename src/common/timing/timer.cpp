/*
 * Runs each callback from a routine on the one Timer and returns a Task that shares a flag with
 * it, so the Task can tell whether the callback has returned.
 */
#include "common/timing/timer.h"

namespace Pevrane::Common {

bool Timer::Task::Abort() const {
    // A default Task has no flag at all.
    if (!_isDone || *_isDone) return false;
    _routine.Stop();
    return true;
}

Timer::Task Timer::InvokeDelayed(float delay, Callback<> callback, bool timeScaleIndependent) {
    Timer& timer = RequireInstance();
    Task task;
    // Made before the routine starts, since a call without delay may finish before Start returns.
    task._isDone = std::make_shared<bool>(false);
    const auto runCallback = [callback = std::move(callback), isDone = task._isDone] {
        callback();
        *isDone = true;
    };
    task._routine = timer.Start(timeScaleIndependent ? timer.InvokeTimeScaleIndependent(delay, runCallback)
                                                     : timer.InvokeDelayedRoutine(delay, runCallback));
    return task;
}

Routine Timer::InvokeDelayedRoutine(float delay, Callback<> callback) {
    co_await Seconds(delay);
    callback();
}

Routine Timer::InvokeTimeScaleIndependent(float delay, Callback<> callback) {
    if (delay > 0) co_await RealSeconds(delay);
    callback();
}

}  // namespace Pevrane::Common
