#pragma once

#include "core/entities/processors.h"

namespace Pevrane {

/// The player takes it by touching it.
class AddCollectibleComponent final : public FlagLinker<&GameEntity::isCollectible> {};
/// It flies to the player once the player is near enough.
class AddAttractableComponent final : public FlagLinker<&GameEntity::isAttractable> {};
/// It never bursts coins.
class AddNoCoinChanceComponent final : public FlagLinker<&GameEntity::isNoCoinChance> {};

}  // namespace Pevrane
