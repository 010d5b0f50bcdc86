/*
 * Carries a change of an entity through what depends on it: the pooled record, the index of the
 * component's kind, and the groups listed under that kind. Events that the groups post on the way
 * are delivered last, so a handler finds the groups already settled. Groups are made on first
 * request, and a new entity takes released memory before any is allocated.
 */
#include "engine/ecs/context.h"

#include <cctype>

#include "engine/ecs/collector.h"
#include "engine/ecs/entity_error.h"

namespace Engine {
namespace {

std::string LowerFirst(std::string_view name) {
    std::string lower(name);
    lower[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(lower[0])));
    return lower;
}

}  // namespace

ContextBase::ContextBase(const ContextInfo& info, std::initializer_list<int> uniqueComponents, EntityFactory makeEntity)
    : _info(info), _makeEntity(makeEntity), _everyEntity({}, _news) {
    // Kinds are added only here, so a reference to a kind or its pool stays good while the context
    // lives.
    _kinds.reserve(info.componentTypes.size());
    for (const ComponentType& type : info.componentTypes) _kinds.push_back({RecordPool(type)});
    for (const int index : uniqueComponents) _holders[index] = &GroupOf(index);
}

ContextBase::~ContextBase() = default;

void ContextBase::Reset() {
    // The handlers of groups may make entities on the way.
    while (count() > 0) {
        for (Entity& entity : EntityGroup<Entity>(_everyEntity)) entity.Destroy();
    }
    // No entity is left here, so no two living ones can share a number.
    _nextCreationIndex = 0;
}

GroupBase& ContextBase::GroupOf(const MatcherBase& matcher) {
    const ComponentSet indices = matcher.Indices();
    int last = 0;
    indices.ForEach([&](int index) { last = index; });
    if (last >= std::ssize(_kinds)) {
        throw EntityError(fmt::format("{} has no component {}!", _info.name, last),
                          "Use the constants of its own lookup class.");
    }
    // A group is listed under all its matcher's kinds, so one list is enough to search: a matcher
    // of 2 and 5 looks through that of 5.
    for (GroupBase* group : _kinds[last].groups) {
        if (group->Matcher() == matcher) return *group;
    }

    GroupBase& group = *_groups.emplace_back(std::make_unique<GroupBase>(matcher, _news));
    group._context = this;
    // Joining writes to tables by storage index, so they need their size before the entities are
    // considered.
    group.Cover(_covered);
    indices.ForEach([&](int index) { _kinds[index].groups.push_back(&group); });
    for (Entity& entity : EntityGroup<Entity>(_everyEntity)) group.Reconsider(entity);
    return group;
}

void ContextBase::NoteWatchers(const GroupBase& changed) {
    changed.Matcher().Indices().ForEach([&](int index) {
        Kind& kind = _kinds[index];
        // Built anew from the groups, which keeps their order and drops a collector that its group
        // no longer lists.
        kind.collectors.clear();
        kind.hasObservedGroup = false;
        for (const GroupBase* group : kind.groups) {
            kind.collectors.insert(kind.collectors.end(), group->_collectors.begin(), group->_collectors.end());
            kind.hasObservedGroup |= group->_isObserved;
        }
    });
}

void ContextBase::AddEntityIndex(int component, EntityIndex index) {
    for (const Kind& kind : _kinds) {
        if (kind.index && (kind.index->Name() == index.Name() || &kind == &_kinds[component])) {
            throw EntityError(fmt::format("{} already has the index {}!", _info.name, kind.index->Name()),
                              "Each index needs a name and a component of its own.");
        }
    }
    for (Entity& entity : EntityGroup<Entity>(_everyEntity)) {
        if (entity.HasComponent(component)) index.Enter(entity, entity.GetComponent(component));
    }
    // Installed only when filled: a duplicate primary key throws above and leaves the context
    // without the index.
    _kinds[component].index = std::make_unique<EntityIndex>(std::move(index));
}

const EntityIndex& ContextBase::GetEntityIndex(std::string_view name) const {
    for (const Kind& kind : _kinds) {
        if (kind.index && kind.index->Name() == name) return *kind.index;
    }
    throw EntityError(fmt::format("{} has no index {}!", _info.name, name), "Add the index before asking for it.");
}

Entity& ContextBase::Create() {
    Entity* entity = nullptr;
    if (_reusable.empty()) {
        entity = _entities.emplace_back(_makeEntity()).get();
        entity->_context = this;
        entity->_storageIndex = static_cast<std::uint32_t>(_entities.size() - 1);
        entity->_records = std::make_unique<void*[]>(_kinds.size());
        // Recycle() pushes onto this list from a destructor, where a failed allocation would end
        // the program, so the room is made here.
        _reusable.reserve(_entities.capacity());
        if (_entities.size() > _covered) {
            // By capacity, so the tables grow as seldom as _entities does: if the fifth entity
            // raises it to 8, the next three need no resize.
            _covered = _entities.capacity();
            _everyEntity.Cover(_covered);
            for (const std::unique_ptr<GroupBase>& group : _groups) group->Cover(_covered);
        }
    } else {
        entity = _reusable.back();
        _reusable.pop_back();
        entity->BeginNewLifetime();
    }
    entity->_creationIndex = _nextCreationIndex++;
    entity->_isEnabled = true;
    _everyEntity.Join(*entity);
    _news.Deliver();
    return *entity;
}

Entity& ContextBase::CreateHolder(int index) {
    if (FindHolder(index)) {
        const std::string_view name = _info.componentNames[index];
        throw EntityError(fmt::format("Could not set {}!\n{} already has an entity with {}!", name, _info.name,
                                      _info.componentTypes[index].name),
                          fmt::format("You should check if the context already has a {}Entity before setting it or use "
                                      "context.Replace{}().",
                                      LowerFirst(name), name));
    }
    return Create();
}

Entity& ContextBase::GetOrCreateHolder(int index) {
    Entity* holder = FindHolder(index);
    return holder ? *holder : Create();
}

void ContextBase::SetUniqueFlag(int index, bool value) {
    Entity* holder = FindHolder(index);
    if (value && !holder) Create().AddComponent(index);
    if (!value && holder) holder->Destroy();
}

void ContextBase::ThrowNoHolder(int index) const {
    const std::string_view name = _info.componentNames[index];
    throw EntityError(fmt::format("{} has no entity with {}!", _info.name, name),
                      fmt::format("Check context.has{}() first.", name));
}

void ContextBase::Add(Entity& entity, int index) {
    // A flag has no record, so its slot in _records is left alone and no index is asked.
    if (!_kinds[index].pool.IsFlag()) Attach(entity, index);
    entity._components.Insert(index);
    for (GroupBase* group : _kinds[index].groups) group->Reconsider(entity);
    _news.Deliver();
}

void ContextBase::Remove(Entity& entity, int index) {
    Detach(entity, index);
    _news.Deliver();
}

void ContextBase::Destroy(Entity& entity) {
    // Holds the memory until the events are delivered. Releasing it at the end is also what puts
    // an entity that nobody else retains on the reuse list.
    const RetainedEntity retained(&entity);
    // Comes first, so that groups only let the entity go: one that forbids a component would
    // otherwise take it in when that component is detached.
    entity._isEnabled = false;
    entity.ExpireRefs();
    // Walks a copy, since Detach erases from the entity's own set.
    ComponentSet(entity._components).ForEach([&](int index) { Detach(entity, index); });
    // Its matcher names no component, so no kind lists this group.
    _everyEntity.Leave(entity);
    _news.Deliver();
}

// The index comes first, so that a key it refuses leaves the entity as it was.
inline void ContextBase::Attach(Entity& entity, int index) {
    Kind& kind = _kinds[index];
    if (kind.index) kind.index->Enter(entity, kind.pool.Next());
    entity._records[index] = kind.pool.Take();
}

inline void ContextBase::Detach(Entity& entity, int index) {
    Kind& kind = _kinds[index];
    if (kind.index) kind.index->Leave(entity);
    if (!kind.pool.IsFlag()) kind.pool.Return(entity._records[index]);
    // Groups match against the set, so the bit must go before they reconsider.
    entity._components.Erase(index);
    for (GroupBase* group : kind.groups) group->Reconsider(entity);
}

}  // namespace Engine
