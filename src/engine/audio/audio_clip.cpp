/*
 * Supplies the waveform of a sound, either decoded from WAV bytes or synthesised from the recipe
 * and its variation. Whichever way it came, the result sits in `_samples`, and once that is set
 * the recipe is no longer consulted. OnLoaded completes and checks the recipe before it stores the
 * library that Samples needs for baking.
 */
#include "engine/audio/audio_clip.h"

#include <cstring>

#include "engine/audio/synthesis.h"
#include "engine/scene/runtime.h"

namespace Engine {

void AudioClip::Describe(Description<AudioClip>& type) {
    type.Base<SoundRecipe>();
    type.Field("like", &AudioClip::_like);
    type.Field("vary", &AudioClip::_variation);
    type.FileFormat(".wav", &AudioClip::DecodeWav);
}

// A decoded file is measured at its own rate, a recipe at the platform's, so the length is known
// before anything is synthesised.
double AudioClip::PreciseLength() const {
    if (_samples) return static_cast<double>(_samples->Frames()) / _samples->rate;
    return static_cast<double>(FramesOf(*this, _variation)) / Platform::sampleRate;
}

const std::shared_ptr<const Waveform>& AudioClip::Samples() {
    if (_samples) return _samples;
    if (!_assets) throw Error("the sound '{}' was not loaded from content", Name());
    const std::string bytes = _assets->Baked(*this, Fingerprint(*this, _variation), [this] {
        const std::vector<std::int16_t> made = Synthesise(*this, _variation);
        return std::string(reinterpret_cast<const char*>(made.data()), std::span(made).size_bytes());
    });
    Waveform waveform{Platform::sampleRate, std::vector<std::int16_t>(2 * FramesOf(*this, _variation))};
    // The copy below trusts this size: two 16-bit channels make 4 bytes a frame, so 1000 frames
    // must be 4000 bytes.
    if (bytes.size() != std::span(waveform.samples).size_bytes()) {
        throw ContentError(Origin(), "the baked sound is damaged: delete the baked folder and build again");
    }
    std::memcpy(waveform.samples.data(), bytes.data(), bytes.size());
    return _samples = std::make_shared<const Waveform>(std::move(waveform));
}

void AudioClip::OnLoaded(AssetLibrary& assets) {
    if (_samples) return;
    // Comes before the checks, since a clip that is only 'like' another has no tones or length
    // until it has taken them.
    if (_like) TakeRecipeOf(*_like);
    if (IsEmpty()) throw Error("expected 'tones', 'tracks' or 'like' a sound that has them");
    if (Seconds() == 0) throw Error("expected a 'length' in seconds or a number of 'beats'");
    _assets = &assets;
    if (assets.GetRuntime().GetPlatform().WantsSound()) Samples();
}

void AudioClip::DecodeWav(std::string_view bytes) {
    _samples = std::make_shared<const Waveform>(Waveform::FromWav(bytes));
}

void AudioClip::TakeRecipeOf(const AudioClip& other) {
    if (WriteJson<SoundRecipe>(*this) != WriteJson(SoundRecipe())) {
        throw Error("a sound that is 'like' another can only 'vary' it");
    }
    // Copies the recipe part alone, so this clip keeps its own `_variation`.
    SoundRecipe::operator=(other);
}

}  // namespace Engine
