/*
 * Declares the single entry point that registers the developer tools' types.
 */
#pragma once

#include "engine/reflect/type_registry.h"
#include "generated/engine_names.h"

namespace Pevrane {

void RegisterDevToolsTypes(TypeRegistry& types);

}  // namespace Pevrane
