#include "engine/ecs/reactive_system.h"

namespace Engine {

ReactiveSystemBase::ReactiveSystemBase(GroupBase& group, GroupEvent watched)
    : _group(group), _collector(group, watched) {}

ReactiveSystemBase::~ReactiveSystemBase() = default;

void ReactiveSystemBase::Execute() {
    if (_collector.count() == 0) return;

    // A local list releases its entities when a failure ends the run. Its memory goes back for the next one.
    std::vector<RetainedEntity> entities = std::move(_buffer);
    _collector.MoveTo(entities);
    std::erase_if(entities, [this](const RetainedEntity& entity) { return !Accepts(*entity); });
    if (!entities.empty()) Run(entities);
    entities.clear();
    _buffer = std::move(entities);
}

bool ReactiveSystemBase::IsStillTriggered(const Entity& entity) const {
    const GroupEvent watched = _collector.Watched();
    return watched == GroupEvent::AddedOrRemoved || _group.Contains(entity) == (watched == GroupEvent::Added);
}

}  // namespace Engine
