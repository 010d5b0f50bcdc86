#pragma once

#include <optional>

#include "engine/platform/platform.h"

union SDL_Event;

namespace Engine {

/// What the event means to the game, if anything. The window counts in points from its top left.
std::optional<InputEvent> Translate(const SDL_Event& event, ScreenInfo screen, Vector2 pixelsPerPoint);

}  // namespace Engine
