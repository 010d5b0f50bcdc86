/*
 * Writes a set of component indices as comma-separated text, by name when a name table is given.
 */
#include "engine/ecs/component_set.h"

namespace Engine {

std::string ComponentSet::ToString(const std::string_view* names) const {
    std::string text;
    ForEach([&](int index) {
        if (!text.empty()) text += ", ";
        text += names ? std::string(names[index]) : std::to_string(index);
    });
    return text;
}

}  // namespace Engine
