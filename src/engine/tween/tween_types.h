/*
 * Declares the entry point that registers the tween types.
 */
#pragma once

namespace Engine {

class TypeRegistry;

void RegisterTweenTypes(TypeRegistry& types);

}  // namespace Engine
