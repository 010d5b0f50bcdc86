#pragma once

#include <string>
#include <string_view>
#include <type_traits>

#include "engine/ecs/component_set.h"

namespace Engine {

/// Describes entities by the components that they hold all of, at least one of, and none of.
class MatcherBase {
public:
    /// Matches every entity.
    MatcherBase() = default;
    constexpr MatcherBase(int index, const std::string_view* componentNames) : _names(componentNames) {
        _allOf.Insert(index);
    }

    bool Matches(const ComponentSet& components) const {
        return components.Includes(_allOf) && !components.Intersects(_noneOf) &&
               (components.Intersects(_anyOf) || _anyOf.IsEmpty());
    }

    /// Every component that the matcher looks at.
    ComponentSet Indices() const;
    /// "AllOf(Aggro, Enemy).NoneOf(Dead)", with numbers for a matcher that was built from indices.
    std::string ToString() const;

    bool operator==(const MatcherBase& other) const {
        return _allOf == other._allOf && _anyOf == other._anyOf && _noneOf == other._noneOf;
    }

protected:
    void Include(ComponentSet& set, int index);
    /// Throws unless the matcher is of exactly one component.
    void Include(ComponentSet& set, const MatcherBase& single);

    ComponentSet _allOf;
    ComponentSet _anyOf;
    ComponentSet _noneOf;
    const std::string_view* _names = nullptr;
};

/// Which changes of a group a collector gathers. A replace counts as both.
enum class GroupEvent { Added, Removed, AddedOrRemoved };

template <class E>
struct EntityTrigger;
template <class E>
struct MatcherBuilders;

/// A matcher of the context whose entities are of class E.
template <class E>
class EntityMatcher : public MatcherBase {
public:
    constexpr EntityMatcher(int index, const std::string_view* componentNames) : MatcherBase(index, componentNames) {}

    /// Each part of these is a single-component matcher or an index.
    template <class... Parts>
    EntityMatcher AnyOf(const Parts&... parts) const {
        return With(&EntityMatcher::_anyOf, parts...);
    }
    template <class... Parts>
    EntityMatcher NoneOf(const Parts&... parts) const {
        return With(&EntityMatcher::_noneOf, parts...);
    }

    EntityTrigger<E> Added() const { return {*this, GroupEvent::Added}; }
    EntityTrigger<E> Removed() const { return {*this, GroupEvent::Removed}; }
    EntityTrigger<E> AddedOrRemoved() const { return {*this, GroupEvent::AddedOrRemoved}; }

private:
    friend struct MatcherBuilders<E>;

    EntityMatcher() = default;

    template <class... Parts>
    EntityMatcher With(ComponentSet MatcherBase::*set, const Parts&... parts) const {
        static_assert(sizeof...(Parts) > 0);
        static_assert(((std::is_same_v<Parts, int> || std::is_same_v<Parts, EntityMatcher>)&&...),
                      "a matcher is made of the matchers or indices of its own context");
        EntityMatcher refined = *this;
        (refined.Include(refined.*set, parts), ...);
        return refined;
    }
};

/// What a collector or a reactive system waits for. A matcher alone stands for its added event.
template <class E>
struct EntityTrigger {
    EntityTrigger(const EntityMatcher<E>& of, GroupEvent on = GroupEvent::Added) : matcher(of), event(on) {}

    EntityMatcher<E> matcher;
    GroupEvent event;
};

/// Base of a context's generated class of matchers.
template <class E>
struct MatcherBuilders {
    MatcherBuilders() = delete;

    template <class... Parts>
    static EntityMatcher<E> AllOf(const Parts&... parts) {
        return EntityMatcher<E>().With(&EntityMatcher<E>::_allOf, parts...);
    }
    template <class... Parts>
    static EntityMatcher<E> AnyOf(const Parts&... parts) {
        return EntityMatcher<E>().AnyOf(parts...);
    }
};

}  // namespace Engine
