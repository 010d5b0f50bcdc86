/*
 * Checks a change before the context carries it out: the entity must be enabled, the component
 * absent for an add and present for a removal. The context's own methods do not repeat these
 * checks. A change refused here throws an EntityError with a hint and alters nothing.
 */
#include "engine/ecs/entity.h"

#include "engine/ecs/entity_changes.h"
#include "engine/ecs/entity_error.h"

namespace Engine {

void Entity::AddComponent(int index) {
    RequireEnabled();
    if (HasComponent(index)) [[unlikely]]
        ThrowPresent(index);
    _context->Add(*this, index);
}

void Entity::RemoveComponent(int index) {
    RequireEnabled();
    if (!HasComponent(index)) [[unlikely]]
        ThrowMissing(index);
    _context->Remove(*this, index);
}

void Entity::Destroy() {
    RequireEnabled();
    _context->Destroy(*this);
}

std::string Entity::ToString() const {
    // Must come before _context is used, which is null in the entity that stands for destroyed
    // ones.
    if (!_isEnabled) return "a destroyed entity";
    return fmt::format("Entity_{}({})", _creationIndex, _components.ToString(_context->Info().componentNames.data()));
}

void Entity::ThrowDestroyed() {
    throw EntityError("Cannot change a destroyed entity!", "Check entity.isEnabled() first.");
}

void Entity::ThrowMissing(int index) const {
    if (!_isEnabled) throw EntityError("A destroyed entity has no components!", "Check entity.isEnabled() first.");
    const std::string_view name = _context->Info().componentNames[index];
    throw EntityError(fmt::format("{} has no {}!", ToString(), name), fmt::format("Check entity.has{}() first.", name));
}

void Entity::ThrowPresent(int index) const {
    const std::string_view name = _context->Info().componentNames[index];
    throw EntityError(fmt::format("{} already has {}!", ToString(), name),
                      fmt::format("Check entity.has{0}() first or use entity.Replace{0}().", name));
}

void Entity::Recycle() {
    // _entities still owns the memory; this only offers it to a later Create().
    _context->_reusable.push_back(this);
}

}  // namespace Engine
