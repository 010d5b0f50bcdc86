/*
 * Declares the one call that registers the shared framework's classes.
 */
#pragma once

#include "engine/reflect/type_registry.h"
#include "generated/engine_names.h"

namespace Pevrane::Common {

void RegisterCommonTypes(TypeRegistry& types);

}  // namespace Pevrane::Common
