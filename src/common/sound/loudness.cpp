/*
 * Converts between loudness and linear volume with a pair of inverse powers, for a single source
 * and for the listener.
 */
#include "common/sound/loudness.h"

#include "engine/audio/audio_world.h"
#include "engine/scene/runtime.h"

namespace Pevrane::Common::Loudness {
namespace {

// Loudness 0.5 gives a volume of about 0.316, 10 dB below full. Clamping keeps negative numbers
// out of the fractional power.
float VolumeOf(float loudness) {
    return std::pow(Clamp01(loudness), Exponents::set);
}

float LoudnessOf(float volume) {
    return std::pow(volume, Exponents::get);
}

}  // namespace

float GetLoudness(const AudioSource& audioSource) {
    return LoudnessOf(audioSource.Volume());
}

float SetLoudness(AudioSource& audioSource, float value) {
    audioSource.SetVolume(VolumeOf(value));
    return audioSource.Volume();
}

float Listener() {
    return LoudnessOf(Runtime::Current().Get<AudioWorld>().Volume());
}

void SetListener(float value) {
    Runtime::Current().Get<AudioWorld>().SetVolume(VolumeOf(value));
}

}  // namespace Pevrane::Common::Loudness
