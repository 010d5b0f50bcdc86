/*
 * Keeps each started coroutine in a strand and resumes the strand's innermost coroutine when its
 * wait is due. Adopt creates the strand, an awaited object parks it with a Wait, and Run goes
 * through the strands at one moment of the frame. Finish or Stop only marks a strand as over; its
 * coroutine frames stay until Sweep or StopAll lets go of the strand.
 */
#include "engine/tasks/scheduler.h"

#include "engine/scene/runtime.h"

namespace Engine {

Outcome::~Outcome() {
    if (failure && !observed && log) log->Report(failure, "a task that nobody awaited");
}

Strand::~Strand() {
    // The Routine objects held in the outermost frame destroy the coroutines they own along with
    // it.
    _outermost.destroy();
}

void Strand::Park(std::coroutine_handle<> innermost, const Wait& wait) {
    const Clock& clock = _scheduler->_clock;
    _innermost = innermost;
    _wait = wait;
    _due = wait.seconds + (wait.kind == Wait::Kind::RealSeconds ? clock.PreciseRealNow() : clock.PreciseNow());
    _parkedFrame = clock.FrameCount();
    _parkedStep = clock.StepCount();
    _parkedPass = _scheduler->_pass;
}

void Strand::Finish(std::exception_ptr failure) {
    _over = true;
    if (_outcome) {
        _outcome->done = true;
        // A task that stopped itself but still ran to its end gets here too, and its real ending
        // replaces the failure that Stop left.
        _outcome->observed = false;
        _outcome->failure = std::move(failure);
    } else if (failure) {
        _scheduler->_log.Report(failure, _owner ? "a routine of " + Identify(*_owner) : "a routine");
    }
}

void Strand::Stop() {
    if (_over) return;
    _over = true;
    if (!_outcome) return;
    // Only those who await the task need to hear of this.
    _outcome->done = true;
    // Keeps the destructor of Outcome from reporting this failure.
    _outcome->observed = true;
    _outcome->failure = std::make_exception_ptr(Error("the task's owner was destroyed before it completed"));
}

std::coroutine_handle<> Routine::Ending::await_suspend(Handle ended) const noexcept {
    const promise_type& promise = ended.promise();
    // An awaited routine passes control straight to its caller, whose await_resume rethrows any
    // failure. Only the outermost one ends the strand.
    if (promise.caller) return promise.caller;
    promise.strand->Finish(promise.failure);
    return std::noop_coroutine();
}

Strand& AdoptTask(std::coroutine_handle<> coroutine, std::shared_ptr<Outcome> outcome, const Referable* owner) {
    Scheduler& scheduler = Runtime::Current().Routines();
    outcome->log = &scheduler._log;
    return scheduler.Adopt(coroutine, owner, std::move(outcome));
}

RoutineHandle Scheduler::Start(Routine routine, const Referable* owner) {
    const RoutineHandle handle = Prepare(std::move(routine), owner);
    Begin(handle);
    return handle;
}

RoutineHandle Scheduler::Prepare(Routine routine, const Referable* owner) {
    // Emptying the handle keeps the destructor of `routine` from destroying the coroutine, which
    // now belongs to the strand.
    const Routine::Handle coroutine = std::exchange(routine._handle, {});
    Strand& strand = Adopt(coroutine, owner, nullptr);
    coroutine.promise().strand = &strand;
    return RoutineHandle(&strand);
}

int Scheduler::Count() const {
    return static_cast<int>(std::ranges::count_if(_strands, [](const auto& strand) { return !strand->_over; }));
}

Strand& Scheduler::Adopt(std::coroutine_handle<> coroutine, const Referable* owner, std::shared_ptr<Outcome> outcome) {
    Strand& strand = *_strands.emplace_back(std::make_unique<Strand>());
    strand._scheduler = this;
    strand._outermost = strand._innermost = coroutine;
    strand._owner = owner;
    strand._outcome = std::move(outcome);
    return strand;
}

void Scheduler::Run(Moment moment) {
    ++_pass;
    // Goes by index because a resumed strand may start others, which are appended to _strands and
    // could invalidate an iterator.
    for (std::size_t i = 0; i < _strands.size(); ++i) {
        Strand& strand = *_strands[i];
        // A strand started or woken during this pass may lie further on in the list. The pass
        // check leaves it alone, or one that parked for EndOfFrame just now would be due again at
        // once.
        if (CanGoOn(strand) && strand._parkedPass != _pass && IsDue(strand, moment)) Resume(strand);
    }
}

bool Scheduler::CanGoOn(Strand& strand) {
    // An owner that was never given leaves the lifetime unset, which tells a strand without an
    // owner from one whose owner is gone.
    if (strand._owner.GetLifetime().IsSet() && !strand._owner) strand.Stop();
    return !strand._over;
}

bool Scheduler::IsDue(Strand& strand, Moment moment) {
    const bool laterFrame = moment == Moment::Frame && _clock.FrameCount() > strand._parkedFrame;
    switch (strand._wait.kind) {
        case Wait::Kind::NextFrame: return laterFrame;
        case Wait::Kind::EndOfFrame: return moment == Moment::EndOfFrame;
        case Wait::Kind::PhysicsStep: return moment == Moment::PhysicsStep && _clock.StepCount() > strand._parkedStep;
        case Wait::Kind::Seconds: return laterFrame && Clock::Reached(_clock.PreciseNow(), strand._due);
        case Wait::Kind::RealSeconds: return laterFrame && Clock::Reached(_clock.PreciseRealNow(), strand._due);
        case Wait::Kind::Condition: return moment == Moment::Frame && TestCondition(strand);
        // Polling never ends this wait; WakeWaiters does, when the task is over.
        case Wait::Kind::Task: return false;
    }
    return false;
}

bool Scheduler::TestCondition(Strand& strand) {
    try {
        return strand._wait.condition(strand._wait.state);
    } catch (...) {
        // The coroutine is not resumed to see this exception: its strand ends here as failed, and
        // Sweep wakes those who await it.
        strand.Finish(std::current_exception());
        return false;
    }
}

void Scheduler::Resume(Strand& strand) {
    if (!CanGoOn(strand)) return;
    strand._innermost.resume();
    WakeWaiters(strand);
}

void Scheduler::WakeWaiters(Strand& strand) {
    if (!strand._over || !strand._outcome) return;
    // The list is taken out before anyone is resumed, so each waiter is woken once and Sweep finds
    // the task no longer awaited.
    for (const Ref<Strand>& waiter : std::exchange(strand._outcome->waiters, {})) {
        if (waiter) Resume(*waiter);
    }
}

// Coroutines are freed only here, between frames, when none of them can be running.
void Scheduler::Sweep() {
    // Reaches tasks that ended without being resumed, through Stop, a lost owner or a failed
    // condition.
    for (std::size_t i = 0; i < _strands.size(); ++i) {
        if (!CanGoOn(*_strands[i])) WakeWaiters(*_strands[i]);
    }
    // Outlives the erase below, so that destructors of coroutine locals run when _strands has no
    // null entries left.
    std::vector<std::unique_ptr<Strand>> ended;
    for (auto& strand : _strands) {
        // A strand that was stopped after the loop above had passed it may still have waiters, so
        // it is kept for the next Sweep.
        const bool awaited = strand->_outcome && !strand->_outcome->waiters.empty();
        if (strand->_over && !awaited) ended.push_back(std::move(strand));
    }
    std::erase(_strands, nullptr);
}

void Scheduler::StopAll() {
    // Destroying a coroutine's locals may start new routines, so this repeats until none are left.
    while (!_strands.empty()) {
        for (const auto& strand : std::exchange(_strands, {})) strand->Stop();
    }
}

}  // namespace Engine
