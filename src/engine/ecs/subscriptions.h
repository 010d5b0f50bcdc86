#pragma once

#include <algorithm>

#include "engine/ecs/entity_changes.h"

namespace Engine {

/// Changes the list in an entity's listener component. Every change replaces the component.
template <class Record>
class Subscriptions {
public:
    using List = decltype(Record::value);
    using Listener = typename List::value_type;

    Subscriptions(Entity& entity, int index) : _entity(entity), _index(index) {}

    /// Also drops the listeners that have been destroyed, so that a long-lived entity's list does not grow.
    void Add(Listener listener) const {
        List& next = Next();
        next.clear();
        if (_entity.HasComponent(_index)) {
            for (const Listener& other : Present()) {
                if (other) next.push_back(other);
            }
        }
        next.push_back(listener);
        _entity.ReplaceComponent(_index);
    }

    /// Removes the listener's first entry. Throws when the entity lacks the component.
    void Remove(Listener listener, bool removeComponentWhenEmpty) const {
        const List& present = Present();
        List& next = Next() = present;
        if (const auto found = std::find(next.begin(), next.end(), listener); found != next.end()) next.erase(found);
        if (removeComponentWhenEmpty && next.empty()) return _entity.RemoveComponent(_index);
        _entity.ReplaceComponent(_index);
    }

private:
    const List& Present() const { return static_cast<Record*>(_entity.GetComponent(_index))->value; }
    List& Next() const { return static_cast<Record*>(_entity.NextRecord(_index))->value; }

    Entity& _entity;
    int _index;
};

}  // namespace Engine
