#pragma once

#include "engine/audio/sound_recipe.h"
#include "engine/audio/waveform.h"

namespace Engine {

/// A sound: a WAV file, or a recipe from which it is synthesised (docs/sound.md).
class AudioClip final : public Record, public SoundRecipe {
public:
    static void Describe(Description<AudioClip>& type);

    /// Seconds at pitch 1. Known without making the samples.
    float Length() const { return static_cast<float>(PreciseLength()); }
    double PreciseLength() const;
    /// Made while loading where the platform wants sound, else on first use.
    const std::shared_ptr<const Waveform>& Samples();

private:
    void OnLoaded(AssetLibrary& assets) override;
    void DecodeWav(std::string_view bytes);
    void TakeRecipeOf(const AudioClip& other);

    Ref<AudioClip> _like;
    Variation _variation;
    AssetLibrary* _assets = nullptr;
    std::shared_ptr<const Waveform> _samples;
};

}  // namespace Engine
