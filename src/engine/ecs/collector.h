#pragma once

#include <span>

#include "engine/ecs/context.h"

namespace Engine {

/// Gathers the entities that enter or leave a group: each once, in the order of their first change. One that is
/// destroyed meanwhile stays in the collection, as a destroyed entity. May outlive its context.
class CollectorBase {
public:
    CollectorBase(GroupBase& group, GroupEvent watched);
    ~CollectorBase();
    CollectorBase(const CollectorBase&) = delete;
    CollectorBase& operator=(const CollectorBase&) = delete;

    GroupEvent Watched() const { return _watched; }
    int count() const { return static_cast<int>(_collected.size()); }
    void Clear();
    /// Hands the collection over in exchange for an empty list, and begins a new one.
    void MoveTo(std::vector<RetainedEntity>& empty);

protected:
    std::vector<RetainedEntity> _collected;

private:
    friend class ContextBase;
    friend class GroupBase;

    inline void Collect(Entity& entity);
    inline void CollectReplaced(Entity& entity);
    void Detach();

    GroupBase* _group;
    GroupEvent _watched;
    std::uint64_t _round = 1;
    std::vector<std::uint64_t> _rounds;  ///< in which each entity was last collected, by storage index, as the group's
};

/// A view of collected entities.
template <class E>
class EntitySpan {
public:
    class Iterator {
    public:
        using value_type = E;
        using difference_type = std::ptrdiff_t;

        E& operator*() const { return static_cast<E&>(**at); }
        Iterator& operator++() {
            ++at;
            return *this;
        }
        Iterator operator++(int) { return {at++}; }
        bool operator==(const Iterator&) const = default;

        const RetainedEntity* at = nullptr;
    };

    explicit EntitySpan(std::span<const RetainedEntity> entities) : _entities(entities) {}

    Iterator begin() const { return {_entities.data()}; }
    Iterator end() const { return {_entities.data() + _entities.size()}; }
    std::size_t size() const { return _entities.size(); }
    E& operator[](std::size_t position) const { return static_cast<E&>(*_entities[position]); }

private:
    std::span<const RetainedEntity> _entities;
};

template <class E>
class EntityCollector : public CollectorBase {
public:
    EntityCollector(EntityContext<E>& context, const std::type_identity_t<EntityTrigger<E>>& trigger)
        : CollectorBase(context.GroupOf(trigger.matcher), trigger.event) {}

    /// Good until the next change is collected.
    EntitySpan<E> Collected() const { return EntitySpan<E>(_collected); }
};

}  // namespace Engine
