/*
 * Declares the call that adds the video types to a registry.
 */
#pragma once

#include "engine/reflect/type_registry.h"

namespace Engine {

void RegisterVideoTypes(TypeRegistry& types);

}  // namespace Engine
