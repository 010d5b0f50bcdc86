#include "engine/ecs/record_pool.h"

#include <utility>

namespace Engine {

RecordPool::Pin::Pin(RecordPool& pool, void* record) : _pool(pool), _record(record) {
    _pool._pinned = record;
}

RecordPool::Pin::~Pin() {
    const bool wasReturned = std::exchange(_pool._pinned, nullptr) != _record;
    if (wasReturned) _pool.Return(_record);
}

RecordPool::~RecordPool() {
    for (void* record : _all) _type.dispose(record);
}

void RecordPool::Reserve(std::size_t count) {
    if (IsFlag()) return;
    while (_all.size() < count) Grow();
}

void RecordPool::Grow() {
    _all.push_back(_type.make());
    _spare.resize(_all.size());
    Return(_all.back());
}

}  // namespace Engine
