/*
 * Declares the function that adds the console's types to a registry.
 */
#pragma once

namespace Engine {

class TypeRegistry;

void RegisterConsoleTypes(TypeRegistry& types);

}  // namespace Engine
