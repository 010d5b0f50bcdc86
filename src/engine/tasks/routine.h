#pragma once

#include <utility>

#include "engine/tasks/waits.h"

namespace Engine {

/// A coroutine that does nothing until a behaviour starts it or another coroutine awaits it.
/// It outlives its caller, so it takes its arguments by value and is never a lambda that captures.
class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct Ending {
        bool await_ready() const noexcept { return false; }
        std::coroutine_handle<> await_suspend(Handle ended) const noexcept;
        void await_resume() const noexcept {}
    };

    struct promise_type : StrandPromise {
        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() const { return {}; }
        Ending final_suspend() const noexcept { return {}; }
        void return_void() const {}
        void unhandled_exception() { failure = std::current_exception(); }

        std::coroutine_handle<> caller;
        std::exception_ptr failure;
    };

    Routine(Routine&& other) noexcept : _handle(std::exchange(other._handle, {})) {}
    ~Routine() {
        if (_handle) _handle.destroy();
    }

    bool await_ready() const { return false; }
    template <std::derived_from<StrandPromise> Promise>
    Handle await_suspend(std::coroutine_handle<Promise> caller) const {
        _handle.promise().strand = caller.promise().strand;
        _handle.promise().caller = caller;
        return _handle;
    }
    void await_resume() const {
        if (_handle.promise().failure) std::rethrow_exception(_handle.promise().failure);
    }

private:
    friend class Scheduler;

    explicit Routine(Handle handle) : _handle(handle) {}

    Handle _handle;
};

/// A started routine. Safe to keep and to use after the routine has ended.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(Ref<Strand> strand) : _strand(strand) {}

    bool IsRunning() const { return _strand && !_strand->IsOver(); }
    void Stop() const {
        if (_strand) _strand->Stop();
    }

private:
    friend class Scheduler;

    Ref<Strand> _strand;
};

}  // namespace Engine
