#pragma once

#include "engine/audio/audio_source.h"
#include "generated/engine_names.h"

/// Loudness is volume as the ear takes it: half the loudness sounds half as loud. Both run from 0 to 1.
namespace Pevrane::Common::Loudness {

namespace Exponents {
inline constexpr float set = std::numbers::ln10 / (2 * std::numbers::ln2);  ///< the logarithm of 10 to base 4
inline constexpr float get = 1 / set;
}  // namespace Exponents

float GetLoudness(const AudioSource& audioSource);
/// Gives the volume that it set.
float SetLoudness(AudioSource& audioSource, float value);

/// The loudness of everything.
float Listener();
void SetListener(float value);

}  // namespace Pevrane::Common::Loudness
