#pragma once

#include "engine/tasks/strand.h"

namespace Engine {

struct [[nodiscard]] Waiting {
    bool await_ready() const { return false; }
    template <std::derived_from<StrandPromise> Promise>
    void await_suspend(std::coroutine_handle<Promise> coroutine) const {
        coroutine.promise().strand->Park(coroutine, wait);
    }
    void await_resume() const {}

    Wait wait;
};

/// Resumes after the next frame's OnFrame.
inline Waiting NextFrame() {
    return {{Wait::Kind::NextFrame}};
}
/// Resumes after this frame is drawn.
inline Waiting EndOfFrame() {
    return {{Wait::Kind::EndOfFrame}};
}
/// Resumes after the next physics step's OnPhysicsStep.
inline Waiting NextPhysicsStep() {
    return {{Wait::Kind::PhysicsStep}};
}
/// Resumes in the first later frame by which that much scaled time has passed.
inline Waiting Seconds(double seconds) {
    return {{Wait::Kind::Seconds, seconds}};
}
inline Waiting RealSeconds(double seconds) {
    return {{Wait::Kind::RealSeconds, seconds}};
}

template <class Condition>
struct [[nodiscard]] WaitingUntil {
    bool await_ready() { return condition(); }
    template <std::derived_from<StrandPromise> Promise>
    void await_suspend(std::coroutine_handle<Promise> coroutine) {
        const auto test = [](void* self) -> bool { return static_cast<WaitingUntil*>(self)->condition(); };
        coroutine.promise().strand->Park(coroutine, {Wait::Kind::Condition, 0, test, this});
    }
    void await_resume() const {}

    Condition condition;
};

/// Goes on at once when the condition holds, else tests it every frame.
/// g++ 12 destroys a temporary lambda in a co_await twice, so one that owns anything must be given a name first.
template <class Condition>
requires std::is_trivially_destructible_v<Condition> WaitingUntil<Condition> Until(Condition&& condition) {
    return {std::forward<Condition>(condition)};
}

}  // namespace Engine
