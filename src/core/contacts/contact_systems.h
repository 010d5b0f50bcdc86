#pragma once

#include "core/loop/systems.h"

namespace Pevrane {

/// Hands over the contacts of one type that CollisionEventsDetectors have reported in this step. An absent entity comes
/// as one that is not enabled and has no components. A contact whose entity has been destroyed by an earlier contact
/// must pass the filters again.
class ContactReactiveSystem : public InputReaction {
protected:
    struct Parties {
        Ref<GameEntity> detector;
        Ref<GameEntity> other;
        CollisionEventType eventType;
    };

    ContactReactiveSystem(Contexts& contexts, const EntityTrigger<InputEntity>& trigger, CollisionEventType eventType)
        : Reaction(contexts, trigger), _eventType(eventType) {}

    using Reaction::Execute;
    virtual bool FilterDetectorEntity(GameEntity& entity) = 0;
    virtual void Execute(InputEntity& collisionDataEntity, GameEntity& detectorEntity, GameEntity& colliderEntity) = 0;

    CollisionEventType _eventType;

private:
    virtual Parties PartiesOf(InputEntity& contact) const = 0;
    virtual bool FilterOtherEntity(GameEntity& entity) = 0;

    bool Filter(InputEntity& contact) final;
    void React(InputEntity& contact) final;
};

/// For trigger volumes. The contact's entity also has the `hitCollider()`.
class TriggerReactiveSystem : public ContactReactiveSystem {
protected:
    explicit TriggerReactiveSystem(Contexts& contexts, CollisionEventType eventType = CollisionEventType::Enter)
        : ContactReactiveSystem(contexts, InputMatcher::Trigger, eventType) {}

    virtual bool FilterTriggerEntity(GameEntity& entity) = 0;

private:
    Parties PartiesOf(InputEntity& contact) const final;
    bool FilterOtherEntity(GameEntity& entity) final { return FilterTriggerEntity(entity); }
};

/// For solid contacts.
class CollisionReactiveSystem : public ContactReactiveSystem {
protected:
    explicit CollisionReactiveSystem(Contexts& contexts, CollisionEventType eventType = CollisionEventType::Enter)
        : ContactReactiveSystem(contexts, InputMatcher::Collision, eventType) {}

    virtual bool FilterColliderEntity(GameEntity& entity) = 0;

private:
    Parties PartiesOf(InputEntity& contact) const final;
    bool FilterOtherEntity(GameEntity& entity) final { return FilterColliderEntity(entity); }
};

}  // namespace Pevrane
