/*
 * Declares the one call that registers the canvas types.
 */
#pragma once

namespace Engine {

class TypeRegistry;

void RegisterCanvasTypes(TypeRegistry& types);

}  // namespace Engine
