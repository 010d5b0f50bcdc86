#pragma once

#include "engine/reflect/type_registry.h"
#include "generated/engine_names.h"

namespace Pevrane {

inline constexpr const char* bootScene = "scenes/boot";

/// Every class that content can name: the engine's, the framework's and the game's.
TypeRegistry GameTypes();

}  // namespace Pevrane
