#include "core/time/timer_system.h"

#include "core/time/timer_service.h"
#include "engine/base/on_leaving.h"

namespace Pevrane {

void TimerSystem::Describe(Description<TimerSystem>& type) {
    type.Inject(&TimerSystem::_service);
}

void TimerSystem::Execute() {
    for (GameEntity& entity : _timers) {
        if (_service->TimeIn(entity.timer().timeMode) > entity.timer().dueTime) FinishTimer(entity);
    }
}

void TimerSystem::FinishTimer(GameEntity& entity) {
    // The callback may cancel its own timer. One that fails must not fire again in every step.
    const OnLeaving finished{[&entity] {
        if (entity.isEnabled()) entity.Destroy();
    }};
    const Callback<> callback = std::move(entity.timer().callback);
    callback();
}

}  // namespace Pevrane
