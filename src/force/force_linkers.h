#pragma once

#include "core/entities/processors.h"

namespace Pevrane {

/// The swipe, the grab and the frenzy all act on it.
class AddSwipeableComponent final : public FlagProcessor<&GameEntity::isSwipeable> {};
class AddSwipeResistantComponent final : public FlagProcessor<&GameEntity::isSwipeResistant> {};
class AddForceVisualizationComponent final : public FlagProcessor<&GameEntity::isForceVisualization> {};
class AddForceGrabVisualizationComponent final : public FlagProcessor<&GameEntity::isForceGrabVisualization> {};

namespace Views {

class AddForceGrabComponent final : public FlagProcessor<&GameEntity::isForceGrab> {};
class AddGrabResistantComponent final : public FlagProcessor<&GameEntity::isGrabResistant> {};

}  // namespace Views
}  // namespace Pevrane
