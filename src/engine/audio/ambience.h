#pragma once

#include "engine/audio/sound_recipe.h"

namespace Engine {

/// Each adds to the stereo frames of `mix` what comes back of the mono samples of `sent`, which are as many.
void AddEcho(const Echo& echo, std::span<const float> sent, std::span<Vector2> mix);
void AddRoom(const Room& room, std::span<const float> sent, std::span<Vector2> mix);

}  // namespace Engine
