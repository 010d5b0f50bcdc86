/*
 * Declares the one call that registers the health types.
 */
#pragma once

#include "engine/reflect/type_registry.h"
#include "generated/engine_names.h"

namespace Pevrane {

void RegisterHealthTypes(TypeRegistry& types);

}  // namespace Pevrane
