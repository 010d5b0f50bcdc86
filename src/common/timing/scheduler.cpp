/*
 * Keeps the waiting tasks in one list and the earliest due time beside it, so that a check with
 * nothing due costs one comparison. Adding a task can only lower that time; taking or removing
 * tasks works it out afresh. A check moves the due tasks to a second list before it runs any, so
 * handlers may add and remove tasks meanwhile.
 */
#include "common/timing/scheduler.h"

namespace Pevrane::Common {

Scheduler::Task::Task(float timeOrPeriod, Callback<> handler, bool oneTimeOnly)
    : OneTimeOnly(oneTimeOnly),
      Handler(std::move(handler)),
      Period(oneTimeOnly ? 0 : timeOrPeriod),
      Time(oneTimeOnly ? timeOrPeriod : 0) {}

void Scheduler::Describe(Description<Scheduler>& type) {
    type.Field("period", &Scheduler::period).AtLeast(0);
}

Scheduler::TaskHandle Scheduler::InvokeInTime(float time, Callback<> handler) {
    return AddTask(std::make_shared<Task>(time, std::move(handler), true));
}

Scheduler::TaskHandle Scheduler::InvokeDelayed(float delay, Callback<> handler) {
    return InvokeInTime(Time().Now() + delay, std::move(handler));
}

Scheduler::TaskHandle Scheduler::Schedule(Callback<> handler, float taskPeriod) {
    return AddTask(std::make_shared<Task>(taskPeriod, std::move(handler), false));
}

Scheduler::TaskHandle Scheduler::AddTask(TaskHandle task) {
    _nextStop = std::min(_nextStop, task->Time);
    return _tasks.emplace_back(std::move(task));
}

void Scheduler::RemoveTask(const TaskHandle& task) {
    // Nulled rather than erased, because RunDueTasks may be walking this list.
    std::ranges::replace(_due, task, nullptr);
    if (std::erase(_tasks, task) > 0) UpdateNextStop();
}

void Scheduler::UpdateNextStop() {
    _nextStop = never;
    for (const TaskHandle& task : _tasks) _nextStop = std::min(_nextStop, task->Time);
}

Routine Scheduler::Check() {
    while (true) {
        if (Time().Now() >= _nextStop) {
            TakeDueTasks();
            RunDueTasks();
        }
        co_await Seconds(period);
    }
}

void Scheduler::TakeDueTasks() {
    const auto isDue = [now = Time().Now()](const TaskHandle& task) { return task->Time < now; };
    // Backwards, so of the tasks due at one check the last added runs first.
    std::copy_if(_tasks.rbegin(), _tasks.rend(), std::back_inserter(_due), isDue);
    std::erase_if(_tasks, isDue);
    UpdateNextStop();
}

void Scheduler::RunDueTasks() {
    for (const TaskHandle& place : _due) {
        const TaskHandle task = place;
        if (task) task->Handler();
        // The place is null if a handler has removed the task, which then must not be added again.
        if (!place || task->OneTimeOnly || !task->Handler) continue;
        // Counts from this run: with checks at whole seconds and a Period of 2.5, a run at 11 is
        // followed by one at 14.
        task->ScheduleNextRun(Time().Now());
        AddTask(task);
    }
    _due.clear();
}

}  // namespace Pevrane::Common
