#pragma once

#include "generated/contexts.h"

namespace Pevrane {

/// Owns the bare entity on which a view listens to a whole context:
/// `_listener.Renew(contexts.meta).AddAnyGameStateListener(this)`.
/// The Game context is emptied with every level, so a view that lives longer renews its GameListener.
template <class E>
class ListenerEntity {
public:
    ListenerEntity() = default;
    ListenerEntity(const ListenerEntity&) = delete;
    ListenerEntity& operator=(const ListenerEntity&) = delete;
    ~ListenerEntity() { Destroy(); }

    /// A new entity in place of the last, without any listeners.
    E& Renew(EntityContext<E>& context) {
        Destroy();
        _entity = &context.CreateEntity();
        return *_entity;
    }

    void Destroy() {
        if (_entity) _entity->Destroy();
    }

    explicit operator bool() const { return static_cast<bool>(_entity); }
    E* operator->() const { return &*_entity; }

private:
    Ref<E> _entity;
};

using GameListener = ListenerEntity<GameEntity>;
using InputListener = ListenerEntity<InputEntity>;
using MetaListener = ListenerEntity<MetaEntity>;

}  // namespace Pevrane
