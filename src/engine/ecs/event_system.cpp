/*
 * Turns collected changes of one component into calls to listeners. An entity is checked again
 * just before its report, its record is pinned, and the listeners on the changed entity or on
 * every holder are copied and called.
 */
#include "engine/ecs/event_system.h"

namespace Engine {

EventSystem::EventSystem(ContextBase& context, const Subject& subject)
    : ReactiveSystemBase(context.GroupOf(subject.component), subject.change),
      _subject(subject),
      _pool(context.PoolOf(subject.component)),
      _listeners(context.GroupOf(subject.listenerComponent)) {}

bool EventSystem::Accepts(Entity& entity) {
    // For Audience::Self the changed entity must hold the listener component itself, as
    // CallListenersOn reads it and GetComponent throws without it.
    return IsStillTriggered(entity) && (_subject.audience == Audience::Any || _listeners.Contains(entity));
}

void EventSystem::Run(std::span<const RetainedEntity> entities) {
    for (const RetainedEntity& entity : entities) {
        // An earlier call may have taken its component or its listeners away.
        if (Accepts(*entity)) Report(*entity);
    }
}

void EventSystem::Report(Entity& changed) {
    const bool hasValues = _subject.change == GroupEvent::Added && !_pool.IsFlag();
    void* record = hasValues ? changed.GetComponent(_subject.component) : nullptr;
    // Spans all the calls, since a listener may replace or remove the component while others still
    // wait for the record.
    const RecordPool::Pin pin(_pool, record);
    if (_subject.audience == Audience::Self) {
        CallListenersOn(changed, changed, record);
    } else {
        for (const Entity& holder : _listeners) CallListenersOn(holder, changed, record);
    }
}

// Works on a copy, because listeners subscribe and unsubscribe while they are called.
void EventSystem::CallListenersOn(const Entity& holder, Entity& changed, const void* record) {
    _listenerBuffer.clear();
    _subject.copyListeners(holder.GetComponent(_subject.listenerComponent), _listenerBuffer);
    for (const Listener& listener : _listenerBuffer) {
        // Asked just before the call, as an earlier listener may have ended a later one.
        if (listener.lifetime.IsAlive()) Notify(listener.address, changed, record);
    }
}

}  // namespace Engine
