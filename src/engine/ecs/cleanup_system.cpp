/*
 * On cleanup, goes through the group of one component and either destroys each entity or removes
 * that component from it.
 */
#include "engine/ecs/cleanup_system.h"

namespace Engine {

CleanupSystem::CleanupSystem(ContextBase& context, int component, Action action)
    : _group(context.GroupOf(component)), _component(component), _action(action) {}

void CleanupSystem::Cleanup() {
    for (Entity& entity : _group) _action == Action::Destroy ? entity.Destroy() : entity.RemoveComponent(_component);
}

}  // namespace Engine
