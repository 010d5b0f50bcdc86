/*
 * Searches a context's list of component types for a C++ type and gives its position there, which
 * serves as the component's index.
 */
#pragma once

#include <typeindex>

#include "engine/ecs/context.h"
#include "generated/engine_names.h"

/// Finds components by the class of their record. One that the context does not have gives -1.
namespace Pevrane::Common::IContextExtensions {

inline int IndexOfComponentType(const ContextBase& context, std::type_index type) {
    const auto types = context.Info().componentTypes;
    const auto found = std::ranges::find_if(types, [type](const ComponentType& kind) { return type == *kind.id; });
    return found == types.end() ? -1 : static_cast<int>(found - types.begin());
}

template <class TComponent>
int IndexOfComponentType(const ContextBase& context) {
    return IndexOfComponentType(context, typeid(TComponent));
}

inline std::vector<int> IndicesOfComponentTypes(const ContextBase& context, const std::vector<std::type_index>& types) {
    std::vector<int> indices;
    // A missing type adds its -1 instead of being left out, so the result is as long as `types`
    // and in the same order.
    for (const std::type_index type : types) indices.push_back(IndexOfComponentType(context, type));
    return indices;
}

}  // namespace Pevrane::Common::IContextExtensions
