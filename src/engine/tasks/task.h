#pragma once

#include <optional>
#include <utility>

#include "engine/tasks/waits.h"

namespace Engine {

/// Gives a task that has just begun to the current runtime's scheduler.
Strand& AdoptTask(std::coroutine_handle<> coroutine, std::shared_ptr<Outcome> outcome, const Referable* owner);

template <class T>
struct TaskResult : Outcome {
    std::optional<T> value;
};

template <>
struct TaskResult<void> : Outcome {};

template <class T>
struct TaskReturn : StrandPromise {
    void return_value(T value) { result->value = std::move(value); }

    std::shared_ptr<TaskResult<T>> result = std::make_shared<TaskResult<T>>();
};

template <>
struct TaskReturn<void> : StrandPromise {
    void return_void() const {}

    std::shared_ptr<TaskResult<void>> result = std::make_shared<TaskResult<void>>();
};

/// A coroutine that starts at once, belongs to the runtime and carries its result or failure to whoever awaits it.
/// A failure that nobody awaits or asks about is reported. A task that is a member function of a Referable ends when
/// that object is destroyed, and fails those who await it; one that must go on longer is a static function.
template <class T = void>
class Task {
public:
    struct promise_type : TaskReturn<T> {
        struct Ending {
            bool await_ready() const noexcept { return false; }
            void await_suspend(std::coroutine_handle<promise_type> ended) const noexcept {
                ended.promise().strand->Finish(ended.promise().failure);
            }
            void await_resume() const noexcept {}
        };

        promise_type() = default;
        template <class Owner, class... Args>
        requires std::derived_from<std::remove_cvref_t<Owner>, Referable>
        explicit promise_type(Owner& self, Args&...) : owner(&self) {}

        Task get_return_object() {
            this->strand = &AdoptTask(std::coroutine_handle<promise_type>::from_promise(*this), this->result, owner);
            return Task(this->result);
        }
        std::suspend_never initial_suspend() const { return {}; }
        Ending final_suspend() const noexcept { return {}; }
        void unhandled_exception() { failure = std::current_exception(); }

        const Referable* owner = nullptr;
        std::exception_ptr failure;
    };

    /// No task, which counts as completed.
    Task() = default;

    bool IsCompleted() const { return !_result || _result->done; }
    bool IsFaulted() const { return _result && _result->failure; }

    /// The result of a completed task, or its failure thrown again.
    T Result() const {
        if (IsFaulted()) {
            _result->observed = true;
            std::rethrow_exception(_result->failure);
        }
        if constexpr (!std::is_void_v<T>) return _result->value.value();
    }

    bool await_ready() const { return IsCompleted(); }
    template <std::derived_from<StrandPromise> Promise>
    void await_suspend(std::coroutine_handle<Promise> waiter) const {
        _result->waiters.emplace_back(waiter.promise().strand);
        waiter.promise().strand->Park(waiter, {Wait::Kind::Task});
    }
    T await_resume() const { return Result(); }

private:
    explicit Task(std::shared_ptr<TaskResult<T>> result) : _result(std::move(result)) {}

    std::shared_ptr<TaskResult<T>> _result;
};

}  // namespace Engine
