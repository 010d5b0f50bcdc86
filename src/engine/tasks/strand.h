#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <memory>
#include <vector>

#include "engine/base/ref.h"

namespace Engine {

class Logbook;
class Scheduler;
class Strand;

/// What a suspended coroutine waits for.
struct Wait {
    enum class Kind { NextFrame, EndOfFrame, PhysicsStep, Seconds, RealSeconds, Condition, Task };

    Kind kind = Kind::NextFrame;
    double seconds = 0;
    bool (*condition)(void* state) = nullptr;
    void* state = nullptr;
};

/// How a task ended. A failure that nobody looked at is reported when the last handle goes.
struct Outcome {
    ~Outcome();

    bool done = false;
    bool observed = false;
    std::exception_ptr failure;
    std::vector<Ref<Strand>> waiters;
    Ref<Logbook> log;
};

/// One line of execution: a routine or a task, with the routines that it is awaiting. Owned by the scheduler.
class Strand final : public Referable {
public:
    ~Strand() override;

    /// Hands control back to the scheduler, which resumes `innermost` when the wait is over.
    void Park(std::coroutine_handle<> innermost, const Wait& wait);
    /// Called as the outermost coroutine ends.
    void Finish(std::exception_ptr failure);
    /// Never resumed again. One that stops itself runs on to its next wait.
    void Stop();
    bool IsOver() const { return _over; }

private:
    friend class Scheduler;

    Scheduler* _scheduler = nullptr;
    std::coroutine_handle<> _outermost;
    std::coroutine_handle<> _innermost;
    Ref<const Referable> _owner;
    std::shared_ptr<Outcome> _outcome;  ///< null for a routine
    Wait _wait;
    double _due = 0;
    std::int64_t _parkedFrame = 0;
    std::int64_t _parkedStep = 0;
    std::int64_t _parkedPass = 0;
    bool _over = false;
};

/// Base of the promises of routines and tasks.
struct StrandPromise {
    Strand* strand = nullptr;
};

}  // namespace Engine
