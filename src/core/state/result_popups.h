#pragma once

#include "engine/base/event.h"

namespace Pevrane {

/// Raised each time the skin progress panel of the win screen closes, which is when the screen is the player's again.
Event<>& SkinWindowClosedEvent();

}  // namespace Pevrane
