#pragma once

#include "engine/audio/sound_recipe.h"

namespace Engine {

/// The recipe's sound at the platform's sample rate, left and right in turn.
std::vector<std::int16_t> Synthesise(const SoundRecipe& recipe, const Variation& variation);
std::size_t FramesOf(const SoundRecipe& recipe, const Variation& variation);
/// Differs whenever the sound would.
std::string Fingerprint(const SoundRecipe& recipe, const Variation& variation);

}  // namespace Engine
