#pragma once

#include "common/lifecycle/manager.h"

namespace Pevrane::Common {

/// Runs callbacks later. They end with the Timer, of which a loaded scene must have one.
class Timer final : public Manager<Timer> {
public:
    /// One delayed call. A default one stands for none.
    class Task {
    public:
        /// Whether the callback has run.
        bool isDone() const { return _isDone && *_isDone; }
        /// False when there is no call, or it has been made.
        bool Abort() const;

    private:
        friend class Timer;

        RoutineHandle _routine;
        std::shared_ptr<bool> _isDone;
    };

    /// `delay` is in real seconds when `timeScaleIndependent`, and then one of 0 calls at once; else in scaled seconds.
    static Task InvokeDelayed(float delay, Callback<> callback, bool timeScaleIndependent = false);

private:
    Routine InvokeDelayedRoutine(float delay, Callback<> callback);
    Routine InvokeTimeScaleIndependent(float delay, Callback<> callback);
};

}  // namespace Pevrane::Common
