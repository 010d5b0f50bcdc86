#pragma once

#include <memory>
#include <span>
#include <string_view>
#include <vector>

#include "engine/ecs/entity_index.h"
#include "engine/ecs/group.h"
#include "engine/ecs/record_pool.h"

namespace Engine {

/// The component kinds of a context, by index. What it refers to must outlive the context.
struct ContextInfo {
    std::string_view name;
    std::span<const std::string_view> componentNames;
    std::span<const ComponentType> componentTypes;
};

/// Owns entities and their records, and keeps its groups and indices up to date.
class ContextBase {
public:
    ContextBase(const ContextBase&) = delete;
    ContextBase& operator=(const ContextBase&) = delete;

    const ContextInfo& Info() const { return _info; }
    std::string ToString() const { return std::string(_info.name); }
    /// The number of entities.
    int count() const { return _everyEntity.Count(); }

    /// Destroys every entity, oldest first, and numbers the next one 0. Groups, collectors and indices go on working.
    void Reset();

    /// Equal matchers share one group.
    GroupBase& GroupOf(const MatcherBase& matcher);
    GroupBase& GroupOf(int component) { return GroupOf({component, _info.componentNames.data()}); }
    RecordPool& PoolOf(int index) { return _kinds[index].pool; }

    /// Indexes the holders of a component, present and future. A component has at most one index.
    void AddEntityIndex(int component, EntityIndex index);
    const EntityIndex& GetEntityIndex(std::string_view name) const;

protected:
    using EntityFactory = std::unique_ptr<Entity> (*)();

    ContextBase(const ContextInfo& info, std::initializer_list<int> uniqueComponents, EntityFactory makeEntity);
    ~ContextBase();

    Entity& Create();
    GroupBase& EveryEntity() { return _everyEntity; }

    /// The entity that holds a unique component, or null. These all throw when several do.
    Entity* FindHolder(int index) const { return _holders[index]->Single(); }
    Entity& GetHolder(int index) const {
        Entity* holder = FindHolder(index);
        if (!holder) [[unlikely]]
            ThrowNoHolder(index);
        return *holder;
    }
    /// A new entity for a unique component. Throws when it already has a holder.
    Entity& CreateHolder(int index);
    Entity& GetOrCreateHolder(int index);
    /// Setting makes an entity for the flag; clearing destroys the holder whole.
    void SetUniqueFlag(int index, bool value);

private:
    friend class Entity;
    friend class GroupBase;

    struct Kind {
        RecordPool pool;
        std::vector<GroupBase*> groups;  ///< those whose matcher looks at this kind
        /// Those of the groups' collectors, in the order of the groups, so that a replace goes straight to them.
        std::vector<CollectorBase*> collectors;
        bool hasObservedGroup = false;
        std::unique_ptr<EntityIndex> index;
    };

    void Add(Entity& entity, int index);
    inline void Replace(Entity& entity, int index);
    void Remove(Entity& entity, int index);
    void Destroy(Entity& entity);
    void Attach(Entity& entity, int index);
    void Detach(Entity& entity, int index);
    void NoteWatchers(const GroupBase& group);
    [[noreturn]] void ThrowNoHolder(int index) const;

    ContextInfo _info;
    EntityFactory _makeEntity;
    int _nextCreationIndex = 0;
    std::vector<std::unique_ptr<Entity>> _entities;  ///< by storage index; they outlive the groups that release them
    std::vector<Entity*> _reusable;
    std::size_t _covered = 0;  ///< entities for which the groups have room
    std::vector<Kind> _kinds;
    GroupNews _news;
    GroupBase _everyEntity;
    std::vector<std::unique_ptr<GroupBase>> _groups;
    GroupBase* _holders[ComponentSet::capacity] = {};  ///< the groups of the unique components
};

/// A context whose entities are of class E.
template <class E>
class EntityContext : public ContextBase {
public:
    E& CreateEntity() { return static_cast<E&>(Create()); }
    /// Takes a short search once the group exists, so it may be called at every step.
    EntityGroup<E> GetGroup(const EntityMatcher<E>& matcher) { return EntityGroup<E>(GroupOf(matcher)); }
    /// Oldest first.
    EntityGroup<E> GetEntities() { return EntityGroup<E>(EveryEntity()); }

protected:
    EntityContext(const ContextInfo& info, std::initializer_list<int> uniqueComponents)
        : ContextBase(info, uniqueComponents, []() -> std::unique_ptr<Entity> { return std::make_unique<E>(); }) {}

    Ref<E> HolderOf(int index) const { return static_cast<E*>(FindHolder(index)); }
};

}  // namespace Engine
