/*
 * Declares the one function that registers the physics types.
 */
#pragma once

namespace Engine {

class TypeRegistry;

void RegisterPhysicsTypes(TypeRegistry& types);

}  // namespace Engine
