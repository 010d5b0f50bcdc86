/*
 * Declares the one call that registers the navigation types.
 */
#pragma once

namespace Engine {

class TypeRegistry;

void RegisterNavigationTypes(TypeRegistry& types);

}  // namespace Engine
