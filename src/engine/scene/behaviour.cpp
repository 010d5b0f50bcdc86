/*
 * Starts, tracks and stops the routines of a behaviour, and builds delayed calls by name on top of
 * them. Routines go in _routines and delayed calls in _calls, so stopping the one leaves the other
 * alone.
 */
#include "engine/scene/behaviour.h"

#include "engine/scene/runtime.h"

namespace Engine {
namespace {

const MethodInfo& RequireMethod(const Behaviour& behaviour, std::string_view name) {
    const MethodInfo* method = behaviour.Type().FindMethod(name);
    if (!method || !method->call)
        throw Error("{} describes no method {} without arguments", behaviour.Type().name, name);
    return *method;
}

}  // namespace

void Behaviour::SetEnabled(bool enabled) {
    if (std::exchange(_enabled, enabled) != enabled) GetRuntime().Scenes()._behaviours.Refresh(*this);
}

RoutineHandle Behaviour::Start(Routine routine) {
    if (!Object().IsActive() || _ended) return {};
    std::erase_if(_routines, [](const RoutineHandle& handle) { return !handle.IsRunning(); });
    // Listed before it runs, since its first act may be to deactivate the object.
    Scheduler& scheduler = GetRuntime().Routines();
    // The handle is copied, since the routine may call Start itself, which can move the elements
    // of _routines.
    const RoutineHandle handle = _routines.emplace_back(scheduler.Prepare(std::move(routine), this));
    scheduler.Begin(handle);
    return handle;
}

void Behaviour::StopRoutines() {
    for (const RoutineHandle& routine : _routines) routine.Stop();
    _routines.clear();
}

void Behaviour::CallAfter(std::string_view method, float delay) {
    Schedule(method, delay, 0);
}

void Behaviour::CallEvery(std::string_view method, float delay, float period) {
    // Written this way round, the test turns away NaN too. A period of 0 is what marks a single
    // call in CallLater.
    if (!(period > 0)) throw Error("{} cannot be called every {} s", method, period);
    Schedule(method, delay, period);
}

void Behaviour::CancelCalls(std::string_view method) {
    for (const PendingCall& call : _calls) {
        if (method.empty() || call.method->name == method) call.routine.Stop();
    }
}

const Clock& Behaviour::Time() const {
    return GetRuntime().Time();
}

void Behaviour::Report(const std::exception_ptr& failure) {
    GetRuntime().Log().Report(failure, Identify(*this));
}

void Behaviour::Schedule(std::string_view name, float delay, float period) {
    const MethodInfo* method = &RequireMethod(*this, name);
    std::erase_if(_calls, [](const PendingCall& call) { return !call.routine.IsRunning(); });
    // Goes straight to the scheduler rather than through Behaviour::Start, which would refuse on
    // an inactive object.
    _calls.push_back({method, GetRuntime().Routines().Start(CallLater(method, delay, period), this)});
}

Routine Behaviour::CallLater(const MethodInfo* method, float delay, float period) {
    double due = Time().PreciseNow() + delay;
    do {
        co_await Seconds(due - Time().PreciseNow());
        Guard([&] { method->call(View().address); });
        // Counting from `due` and not from now keeps lateness from adding up: with a period of
        // 0.5, a call due at 11 that runs at 11.02 is followed by a wait of 0.48.
        due += period;
    } while (period > 0);
}

std::string Identify(const Referable& object) {
    if (const auto* component = dynamic_cast<const Component*>(&object)) {
        return fmt::format("{} on {}", component->Type().name, component->Object().Path());
    }
    if (const auto* sceneObject = dynamic_cast<const SceneObject*>(&object)) return sceneObject->Path();
    return NameOf(typeid(object));
}

}  // namespace Engine
