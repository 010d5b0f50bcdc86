#include "engine/ecs/record_pool.h"

#include <algorithm>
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

// Doubling, so that a kind which many entities come to take at once stops making records after a few rounds.
void RecordPool::Grow() {
    const std::size_t count = std::max<std::size_t>(_all.size(), 1);
    _spare.resize(_all.size() + count);
    for (std::size_t i = 0; i < count; ++i) {
        _all.push_back(_type.make());
        Return(_all.back());
    }
}

}  // namespace Engine
