#pragma once

// The common changes of an entity, made to be inlined into each generated accessor, where the component's index is a
// constant. Only the sources that define accessors, and the runtime itself, include this.

#include "engine/ecs/collector.h"

namespace Engine {

[[gnu::always_inline]] inline void CollectorBase::Collect(Entity& entity) {
    std::uint64_t& round = _rounds[entity.StorageIndex()];
    if (round == _round) return;
    round = _round;
    _collected.emplace_back(&entity);
}

[[gnu::always_inline]] inline void CollectorBase::CollectReplaced(Entity& entity) {
    if (_group->PlaceOf(entity) != GroupBase::absent) Collect(entity);
}

[[gnu::always_inline]] inline void ContextBase::Replace(Entity& entity, int index) {
    Kind& kind = _kinds[index];
    // The index comes first, so that a key it refuses leaves the entity as it was.
    if (kind.index) [[unlikely]]
        kind.index->Enter(entity, kind.pool.Next());
    void*& record = entity._records[index];
    record = kind.pool.Exchange(record);
    for (CollectorBase* collector : kind.collectors) collector->CollectReplaced(entity);
    if (kind.hasObservedGroup) [[unlikely]] {
        for (GroupBase* group : kind.groups) group->PostReplaced(entity);
    }
    _news.Deliver();
}

[[gnu::always_inline]] inline void* Entity::NextRecord(int index) {
    RequireEnabled();
    return _context->PoolOf(index).Next();
}

[[gnu::always_inline]] inline void Entity::ReplaceComponent(int index) {
    HasComponent(index) ? _context->Replace(*this, index) : AddComponent(index);
}

}  // namespace Engine
