#pragma once

#include <limits>

#include "engine/base/event.h"
#include "engine/scene/behaviour.h"
#include "generated/engine_names.h"

namespace Pevrane::Common {

/// Runs one-time and periodic tasks, each at the first of its regular checks after the task is due.
/// All times are seconds of scaled time.
class Scheduler final : public Behaviour {
public:
    struct Task {
        Task(float timeOrPeriod, Callback<> handler, bool oneTimeOnly);
        void ScheduleNextRun(float now) { Time = now + Period; }

        bool OneTimeOnly;
        Callback<> Handler;
        float Period;
        float Time;  ///< when it is due
    };
    using TaskHandle = std::shared_ptr<Task>;

    static void Describe(Description<Scheduler>& type);

    void OnStart() override { Start(Check()); }

    TaskHandle Invoke(Callback<> handler) { return InvokeInTime(0, std::move(handler)); }
    TaskHandle InvokeInTime(float time, Callback<> handler);
    TaskHandle InvokeDelayed(float delay, Callback<> handler);
    /// First runs at the next check.
    TaskHandle Schedule(Callback<> handler, float taskPeriod);

    TaskHandle AddTask(TaskHandle task);
    /// A handler may remove any task, its own too.
    void RemoveTask(const TaskHandle& task);
    void UpdateNextStop();

    float period = 1;  ///< between two checks

private:
    static constexpr float never = std::numeric_limits<float>::max();

    Routine Check();
    void TakeDueTasks();
    void RunDueTasks();

    float _nextStop = never;
    std::vector<TaskHandle> _tasks;
    std::vector<TaskHandle> _due;
};

}  // namespace Pevrane::Common
