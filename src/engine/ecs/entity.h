#pragma once

#include <memory>
#include <string>
#include <utility>

#include "engine/base/ref.h"
#include "engine/ecs/component_set.h"

namespace Engine {

class ContextBase;

/// A set of components, at most one of each kind of its context. The generated entity classes give them names.
///
/// A context reuses the memory of destroyed entities, so keep an entity as a Ref, never as a pointer. The Ref of a
/// destroyed entity reads as null for good, but may still be followed: it leads to an entity that is not enabled, holds
/// no component and refuses every change.
class Entity : public Referable {
public:
    Entity(const Entity&) = delete;
    Entity& operator=(const Entity&) = delete;

    /// False once it is destroyed.
    bool isEnabled() const { return _isEnabled; }
    /// Counts the entities that the context has made since it was last reset.
    int creationIndex() const { return _creationIndex; }
    /// Numbers the entity's memory within its context, without gaps, for tables beside the entities.
    std::size_t StorageIndex() const { return _storageIndex; }

    const ComponentSet& Components() const { return _components; }
    bool HasComponent(int index) const { return _components.Contains(index); }
    /// The record of a component that has fields. Throws when the entity lacks the component.
    void* GetComponent(int index) const {
        if (!HasComponent(index)) [[unlikely]]
            ThrowMissing(index);
        return _records[index];
    }
    void RemoveComponent(int index);

    /// Removes every component and ends the entity. Throws when it has been destroyed before.
    void Destroy();

    /// "Entity_7(Dead, Health)"
    std::string ToString() const;

protected:
    Entity() = default;

    /// The pooled record that the next add or replace of that kind attaches. Write every field first.
    /// These two are defined in entity_changes.h.
    inline void* NextRecord(int index);
    void AddComponent(int index);
    inline void ReplaceComponent(int index);
    void SetFlag(int index, bool value) {
        if (value != HasComponent(index)) value ? AddComponent(index) : RemoveComponent(index);
    }

    /// The one entity of that class that stands for all destroyed ones. Nothing can change it.
    template <class E>
    static E& RemainsOf() {
        struct Expired {
            Expired() { static_cast<Entity&>(entity).ExpireRefs(); }
            E entity;
        };
        static Expired remains;
        return remains.entity;
    }

private:
    friend class ContextBase;
    friend class RetainedEntity;
    template <class>
    friend class Subscriptions;

    void RequireEnabled() const {
        if (!_isEnabled) [[unlikely]]
            ThrowDestroyed();
    }
    [[noreturn]] static void ThrowDestroyed();
    [[noreturn]] void ThrowPresent(int index) const;
    [[noreturn]] void ThrowMissing(int index) const;
    void Recycle();

    ComponentSet _components;
    std::unique_ptr<void*[]> _records;
    ContextBase* _context = nullptr;
    std::uint32_t _storageIndex = 0;
    int _retainCount = 0;
    int _creationIndex = -1;
    bool _isEnabled = false;
};

/// Keeps an entity's memory from being reused, so that a plain reference to it stays good even if it is destroyed.
/// Must not outlive the context.
class RetainedEntity {
public:
    RetainedEntity() = default;
    explicit RetainedEntity(Entity* entity) : _entity(entity) {
        if (_entity) ++_entity->_retainCount;
    }
    RetainedEntity(const RetainedEntity& other) : RetainedEntity(other._entity) {}
    RetainedEntity(RetainedEntity&& other) noexcept : _entity(std::exchange(other._entity, nullptr)) {}
    RetainedEntity& operator=(RetainedEntity other) noexcept {
        std::swap(_entity, other._entity);
        return *this;
    }
    ~RetainedEntity() {
        if (_entity && --_entity->_retainCount == 0 && !_entity->_isEnabled) _entity->Recycle();
    }

    explicit operator bool() const { return _entity != nullptr; }
    Entity& operator*() const { return *_entity; }

private:
    Entity* _entity = nullptr;
};

}  // namespace Engine
