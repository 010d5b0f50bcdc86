#pragma once

#include <iterator>
#include <vector>

#include "engine/base/event.h"
#include "engine/ecs/entity.h"
#include "engine/ecs/matcher.h"

namespace Engine {

class CollectorBase;
class ContextBase;

/// Holds back the events of a context's groups until a change is complete, so that handlers find every group, collector
/// and index up to date. What a handler changes is announced after what was already waiting.
class GroupNews {
public:
    void Post(Event<Entity&>& event, Entity& entity) {
        if (!event.IsEmpty()) [[unlikely]]
            Queue(event, entity);
    }
    void Deliver() {
        if (!_waiting.empty() && !_isDelivering) [[unlikely]]
            DeliverWaiting();
    }

private:
    struct Item {
        Event<Entity&>* event;
        RetainedEntity entity;
    };

    void Queue(Event<Entity&>& event, Entity& entity);
    void DeliverWaiting();

    std::vector<Item> _waiting;
    bool _isDelivering = false;
};

/// The entities of a context that match a matcher, in the order in which they came to match.
class GroupBase {
public:
    /// Visits those who were members when it began and have not left since. Anything may change meanwhile.
    class Walk {
    public:
        explicit Walk(GroupBase& group);
        Walk(Walk&& other) noexcept;
        Walk& operator=(Walk&& other) noexcept;
        ~Walk();

        bool IsDone() const { return !_current; }
        Entity& Current() const { return *_current; }
        void Advance();

    private:
        GroupBase* _group;
        RetainedEntity _current;
        std::size_t _next = 0;
        std::size_t _end = 0;
    };

    GroupBase(const MatcherBase& matcher, GroupNews& news);
    ~GroupBase();
    GroupBase(const GroupBase&) = delete;
    GroupBase& operator=(const GroupBase&) = delete;

    const MatcherBase& Matcher() const { return _matcher; }
    int Count() const { return _count; }
    bool Contains(const Entity& entity) const {
        return entity.isEnabled() && entity.StorageIndex() < _places.size() && PlaceOf(entity) != absent;
    }
    /// Null for an empty group. Throws for more than one member.
    Entity* Single() const {
        if (!_single && _count > 1) [[unlikely]]
            ThrowNotSingle();
        return _single;
    }

private:
    friend class CollectorBase;
    friend class ContextBase;
    template <class>
    friend class EntityGroup;

    static constexpr std::uint32_t absent = ~0u;

    /// Of an entity of the context, which keeps the tables by storage index long enough for all of them.
    std::uint32_t PlaceOf(const Entity& entity) const { return _places[entity.StorageIndex()]; }
    /// Makes room in the tables by storage index, its own and its collectors', for that many entities.
    void Cover(std::size_t entityCount);
    void Reconsider(Entity& entity);
    void PostReplaced(Entity& entity);
    /// Tells the context that a collector came or went, or that the events got a handler.
    void NoteWatchers();
    void Join(Entity& entity);
    void Leave(Entity& entity);
    void CloseGaps();
    [[noreturn]] void ThrowNotSingle() const;

    Event<Entity&> added;
    Event<Entity&> removed;
    Event<Entity&> updated;
    bool _isObserved = false;         ///< whether any of the three has ever had a handler
    ContextBase* _context = nullptr;  ///< for the groups of components
    Entity* _single = nullptr;
    int _count = 0;
    int _walks = 0;
    MatcherBase _matcher;
    GroupNews& _news;
    std::vector<Entity*> _members;       ///< null where one has left
    std::vector<std::uint32_t> _places;  ///< in `_members`, by storage index
    std::vector<CollectorBase*> _collectors;
};

/// A handle to a group, cheap to copy and good for as long as the context lives.
///
/// `for (GameEntity& enemy : group)` allocates nothing, and its body may create, change and destroy any entity: one
/// that leaves the group before its turn is skipped, and one that joins waits for the next loop.
template <class E>
class EntityGroup {
public:
    class Iterator {
    public:
        using value_type = E;
        using difference_type = std::ptrdiff_t;

        explicit Iterator(GroupBase& group) : _walk(group) {}
        E& operator*() const { return static_cast<E&>(_walk.Current()); }
        Iterator& operator++() {
            _walk.Advance();
            return *this;
        }
        void operator++(int) { _walk.Advance(); }
        bool operator==(std::default_sentinel_t) const { return _walk.IsDone(); }

    private:
        GroupBase::Walk _walk;
    };

    explicit EntityGroup(GroupBase& group) : _group(&group) {}

    Iterator begin() const { return Iterator(*_group); }
    std::default_sentinel_t end() const { return {}; }

    int count() const { return _group->Count(); }
    bool IsEmpty() const { return count() == 0; }
    bool Contains(const E& entity) const { return _group->Contains(entity); }
    /// Null for an empty group. Throws for more than one member.
    Ref<E> GetSingleEntity() const { return static_cast<E*>(_group->Single()); }
    /// Replaces the buffer's content with the members.
    void GetEntities(std::vector<Ref<E>>& buffer) const {
        buffer.clear();
        for (E& entity : *this) buffer.emplace_back(&entity);
    }

    /// A handler takes the entity, and is called once the change is complete for as long as its receiver lives.
    /// Replacing a member's component raises removed, added and updated, in that order.
    template <class Receiver, class Handler>
    void OnEntityAdded(Receiver* receiver, Handler handler) const {
        Subscribe(_group->added, receiver, handler);
    }
    template <class Receiver, class Handler>
    void OnEntityRemoved(Receiver* receiver, Handler handler) const {
        Subscribe(_group->removed, receiver, handler);
    }
    template <class Receiver, class Handler>
    void OnEntityUpdated(Receiver* receiver, Handler handler) const {
        Subscribe(_group->updated, receiver, handler);
    }

    bool operator==(const EntityGroup&) const = default;

private:
    template <class Receiver, class Handler>
    void Subscribe(Event<Entity&>& event, Receiver* receiver, Handler handler) const {
        if (!std::exchange(_group->_isObserved, true)) _group->NoteWatchers();
        event.Add(receiver,
                  [typed = Callback<E&>(receiver, handler)](Entity& entity) { typed(static_cast<E&>(entity)); });
    }

    GroupBase* _group;
};

}  // namespace Engine
