/*
 * Gives scene objects a linker for the isFinishLine flag.
 */
#pragma once

#include "core/entities/processors.h"

namespace Pevrane {

class AddFinishLineComponent final : public FlagLinker<&GameEntity::isFinishLine> {};

}  // namespace Pevrane
