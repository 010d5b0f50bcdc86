#pragma once

#include "engine/ecs/reactive_system.h"

namespace Engine {

/// Tells listeners of a component's changes: once per entity and run, with the values that hold then.
class EventSystem : public ReactiveSystemBase {
protected:
    enum class Audience {
        Self,  ///< the listeners on the changed entity
        Any,   ///< the listeners on every entity of the context
    };
    struct Listener {
        void* address;
        Lifetime lifetime;
    };
    struct Subject {
        int component;
        GroupEvent change;
        int listenerComponent;
        Audience audience;
        void (*copyListeners)(const void* listenerRecord, std::vector<Listener>& copy);
    };

    EventSystem(ContextBase& context, const Subject& subject);

    template <class ListenerRecord>
    static void CopyListeners(const void* listenerRecord, std::vector<Listener>& copy) {
        for (const auto& listener : static_cast<const ListenerRecord*>(listenerRecord)->value) {
            copy.push_back({listener.Get(), listener.GetLifetime()});
        }
    }

private:
    /// `record` is null for a flag and for a removal.
    virtual void Notify(void* listener, Entity& changed, const void* record) = 0;

    bool Accepts(Entity& entity) final;
    void Run(std::span<const RetainedEntity> entities) final;
    void Report(Entity& changed);
    void CallListenersOn(const Entity& holder, Entity& changed, const void* record);

    Subject _subject;
    RecordPool& _pool;
    EntityGroup<Entity> _listeners;
    std::vector<Listener> _listenerBuffer;
};

}  // namespace Engine
