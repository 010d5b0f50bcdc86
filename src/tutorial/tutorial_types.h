/*
 * Declares the call that adds the tutorial's behaviours to a registry.
 */
#pragma once

#include "engine/reflect/type_registry.h"
#include "generated/engine_names.h"

namespace Pevrane {

void RegisterTutorialTypes(TypeRegistry& types);

}  // namespace Pevrane
