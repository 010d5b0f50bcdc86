#pragma once

#include "core/boot/boot_strapper.h"
#include "engine/reflect/type_registry.h"
#include "generated/engine_names.h"

namespace Pevrane {

/// Every class that content can name: the engine's, the framework's and the game's.
TypeRegistry GameTypes();

}  // namespace Pevrane
