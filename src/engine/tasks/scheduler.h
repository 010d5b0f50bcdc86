#pragma once

#include "engine/base/log.h"
#include "engine/tasks/clock.h"
#include "engine/tasks/routine.h"
#include "engine/tasks/task.h"

namespace Engine {

/// Owns the running routines and tasks and resumes them, in the order they were started.
class Scheduler {
public:
    Scheduler(const Clock& clock, Logbook& log) : _clock(clock), _log(log) {}
    ~Scheduler() { StopAll(); }

    /// Runs the routine up to its first wait. It ends with its owner, if it has one.
    RoutineHandle Start(Routine routine, const Referable* owner = nullptr);
    /// How many routines and tasks are under way.
    int Count() const;

private:
    friend class Behaviour;
    friend class Runtime;
    friend class Strand;
    friend Strand& AdoptTask(std::coroutine_handle<>, std::shared_ptr<Outcome>, const Referable*);

    enum class Moment { PhysicsStep, Frame, EndOfFrame };

    RoutineHandle Prepare(Routine routine, const Referable* owner);
    void Begin(const RoutineHandle& prepared) { Resume(*prepared._strand); }
    Strand& Adopt(std::coroutine_handle<> coroutine, const Referable* owner, std::shared_ptr<Outcome> outcome);
    void Run(Moment moment);
    bool IsDue(Strand& strand, Moment moment);
    static bool CanGoOn(Strand& strand);
    static bool TestCondition(Strand& strand);
    void Resume(Strand& strand);
    void WakeWaiters(Strand& strand);
    void Sweep();
    void StopAll();

    const Clock& _clock;
    Logbook& _log;
    std::vector<std::unique_ptr<Strand>> _strands;
    std::int64_t _pass = 0;
};

}  // namespace Engine
