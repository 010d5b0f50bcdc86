#pragma once

#include "engine/ecs/collector.h"
#include "engine/ecs/system.h"

namespace Engine {

/// What a reactive system does whatever its entities' class.
class ReactiveSystemBase : public System {
public:
    void Execute() final;

protected:
    ReactiveSystemBase(GroupBase& group, GroupEvent watched);
    ~ReactiveSystemBase() override;

    /// Whether the change for which the entity was collected has not been undone since.
    bool IsStillTriggered(const Entity& entity) const;
    /// Only a system that waits for entities to leave has a use for destroyed ones.
    bool HasTurn(const Entity& entity) const { return entity.isEnabled() || _collector.Watched() != GroupEvent::Added; }

private:
    virtual bool Accepts(Entity& entity) = 0;
    virtual void Run(std::span<const RetainedEntity> entities) = 0;

    GroupBase& _group;
    CollectorBase _collector;
    std::vector<RetainedEntity> _buffer;
};

/// Runs on the entities that its trigger has collected since its last run, from its construction on.
///
///     class EnemyDeathSystem final : public GameReactiveSystem {
///     public:
///         explicit EnemyDeathSystem(Contexts& contexts) : ReactiveSystem(contexts.game, GameMatcher::Dead) {}
///
///     private:
///         void React(GameEntity& entity) override { entity.isEnemy(false); }
///     };
template <class E>
class ReactiveSystem : public ReactiveSystemBase {
public:
    using ReactiveSystemBase::Execute;

protected:
    /// The trigger is a matcher, for its added event, or `matcher.Removed()`.
    ReactiveSystem(EntityContext<E>& context, const EntityTrigger<E>& trigger)
        : ReactiveSystemBase(context.GroupOf(trigger.matcher), trigger.event) {}

    /// Asked about all collected entities, destroyed ones too, before the first is handled. Unless overridden, it
    /// passes those that are still in the group (still out of it, for a removed trigger).
    virtual bool Filter(E& entity) { return IsStillTriggered(entity); }

    /// Gets those that passed, never none, in the order of collection. Override this to act once per run, or `React`.
    virtual void Execute(EntitySpan<E> entities) {
        for (E& entity : entities) {
            if (HasTurn(entity)) React(entity);
        }
    }
    /// For an added trigger, an entity that was destroyed before its turn is skipped.
    virtual void React(E&) {}

private:
    bool Accepts(Entity& entity) final { return Filter(static_cast<E&>(entity)); }
    void Run(std::span<const RetainedEntity> entities) final { Execute(EntitySpan<E>(entities)); }
};

}  // namespace Engine
