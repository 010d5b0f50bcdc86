/*
 * Finds the behaviour in a component, if its class overrides a given callback, from facts kept per
 * class. A look goes first to a small table of recent classes, then to a sorted list, and an
 * unknown class is cast once and recorded.
 */
#include "engine/physics/solver/hearers.h"

namespace Engine::Physics {

Behaviour* Hearers::Of(Component& component, Behaviour::TouchCallback callback) {
    const std::type_info* type = &typeid(component);
    Kind& recent = _recent[reinterpret_cast<std::uintptr_t>(type) / alignof(std::type_info) % _recent.size()];
    // Copied by value, so that later insertions into the list cannot leave it dangling.
    if (recent.type != type) recent = Find(component, type);
    if (!(recent.callbacks >> callback & 1)) return nullptr;
    return reinterpret_cast<Behaviour*>(reinterpret_cast<char*>(&component) + *recent.offset);
}

const Hearers::Kind& Hearers::Find(const Component& component, const std::type_info* type) {
    auto kind = std::ranges::lower_bound(_kinds, type, std::less{}, &Kind::type);
    if (kind == _kinds.end() || kind->type != type) {
        const auto* behaviour = dynamic_cast<const Behaviour*>(&component);
        const std::optional<std::ptrdiff_t> offset =
            behaviour
                ? std::optional(reinterpret_cast<const char*>(behaviour) - reinterpret_cast<const char*>(&component))
                : std::nullopt;
        kind = _kinds.insert(kind, {type, offset, behaviour ? component.Type().touchCallbacks : std::uint8_t{0}});
    }
    return *kind;
}

}  // namespace Engine::Physics
