/*
 * Files entities in a list sorted by key, which lookups search by halves, and notes beside it the
 * key under which an entity stands. Entering first takes the entity off its old key, so it has at
 * most one entry.
 */
#include "engine/ecs/entity_index.h"

#include <algorithm>

#include "engine/ecs/entity_error.h"

namespace Engine {

EntityIndex::EntityIndex(std::string name, Kind kind, KeyFunction keyOf)
    : _name(std::move(name)), _kind(kind), _keyOf(keyOf) {}

std::span<const EntityIndex::Entry> EntityIndex::Find(Lifetime key) const {
    return std::ranges::equal_range(_entries, key.Key(), {}, &Entry::key);
}

void EntityIndex::Enter(Entity& entity, const void* record) {
    const Lifetime key = _keyOf(record);
    // The entity's own entry is no conflict, so a replace may keep its key.
    if (const auto holders = Find(key); _kind == Kind::Primary && !holders.empty() && holders[0].entity != &entity) {
        throw EntityError(fmt::format("The index {} already has {} under the key {:#x}!", _name,
                                      holders[0].entity->ToString(), key.Key()),
                          "Only one entity is allowed for each primary key.");
    }
    Leave(entity);
    if (!key.IsSet()) return;

    if (entity.StorageIndex() >= _keys.size()) _keys.resize(entity.StorageIndex() + 1);
    _keys[entity.StorageIndex()] = key;
    // Goes behind equal keys: 7 into 3, 7, 7, 9 lands before the 9.
    _entries.insert(std::ranges::upper_bound(_entries, key.Key(), {}, &Entry::key), {key.Key(), &entity});
}

void EntityIndex::Leave(const Entity& entity) {
    if (entity.StorageIndex() >= _keys.size()) return;
    // Clearing the noted key makes a second call do nothing.
    const Lifetime key = std::exchange(_keys[entity.StorageIndex()], {});
    if (!key.IsSet()) return;
    const auto holders = std::ranges::equal_range(_entries, key.Key(), {}, &Entry::key);
    _entries.erase(std::ranges::find(holders, &entity, &Entry::entity));
}

}  // namespace Engine
