#pragma once

#include <iterator>
#include <span>
#include <string>
#include <vector>

#include "engine/ecs/entity.h"

namespace Engine {

template <class E>
class IndexedEntities;

/// Finds the entities that hold a component by the object that one of its fields refers to. A null field is no key.
class EntityIndex {
public:
    enum class Kind {
        Primary,  ///< refuses a second entity for a key
        Multi,
    };
    using KeyFunction = Lifetime (*)(const void* record);
    struct Entry {
        std::uint64_t key;
        Entity* entity;
    };

    EntityIndex(std::string name, Kind kind, KeyFunction keyOf);

    const std::string& Name() const { return _name; }
    /// In the order in which they got the key. Good until the index changes.
    std::span<const Entry> Find(Lifetime key) const;

    template <class E>
    Ref<E> GetEntity(Lifetime key) const {
        const std::span<const Entry> found = Find(key);
        return found.empty() ? nullptr : static_cast<E*>(found.front().entity);
    }
    template <class E>
    IndexedEntities<E> GetEntities(Lifetime key) const {
        return {*this, key};
    }

private:
    friend class ContextBase;

    /// Files the entity under the record's key instead of its present one. Changes nothing when it refuses.
    void Enter(Entity& entity, const void* record);
    void Leave(const Entity& entity);

    std::string _name;
    Kind _kind;
    KeyFunction _keyOf;
    std::vector<Entry> _entries;  ///< sorted by key
    std::vector<Lifetime> _keys;  ///< by storage index; a record's field may have been written since
};

/// The entities under one key of an index. It follows the index, and is good for as long as the context lives.
template <class E>
class IndexedEntities {
public:
    struct Iterator {
        E& operator*() const { return (*entities)[position]; }
        void operator++() { ++position; }
        bool operator==(std::default_sentinel_t) const { return position >= entities->size(); }

        const IndexedEntities* entities;
        std::size_t position = 0;
    };

    IndexedEntities(const EntityIndex& index, Lifetime key) : _index(&index), _key(key) {}

    Iterator begin() const { return {this}; }
    std::default_sentinel_t end() const { return {}; }
    std::size_t size() const { return _index->Find(_key).size(); }
    E& operator[](std::size_t position) const { return static_cast<E&>(*_index->Find(_key)[position].entity); }

private:
    const EntityIndex* _index;
    Lifetime _key;
};

}  // namespace Engine
