#pragma once

#include "engine/ecs/context.h"
#include "engine/ecs/system.h"

namespace Engine {

/// Sees to it that a one-shot component does not outlive its tick.
class CleanupSystem : public System {
public:
    enum class Action { Remove, Destroy };

    CleanupSystem(ContextBase& context, int component, Action action);

    void Cleanup() override;

private:
    EntityGroup<Entity> _group;
    int _component;
    Action _action;
};

}  // namespace Engine
