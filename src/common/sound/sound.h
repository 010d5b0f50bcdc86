#pragma once

#include "engine/audio/audio_source.h"
#include "generated/engine_names.h"

namespace Pevrane::Common {

enum class SoundType { SFX, UI, MUSIC, VO, UI_MENU };
void Describe(EnumDescription<SoundType>& type);

/// Plays through the AudioSource on its object, and through more that it adds, at one loudness.
class Sound : public Behaviour {
public:
    static constexpr std::string_view VO_TAG = "VoiceSource";

    static void Describe(Description<Sound>& type);

    void OnCreate() override { Initialize(); }
    /// Takes its loudness from the source, once.
    void Initialize();
    bool IsInitialized() const { return !_audioList.empty(); }

    /// The current source.
    AudioSource& Audio() { return *AudioList()[_currentAudioIdx]; }
    AudioSource& NextAudio() { return *AudioList()[NextAudioIndex()]; }
    int NextAudioIndex() { return (_currentAudioIdx + 1) % static_cast<int>(AudioList().size()); }
    void MoveToNextAudio() { _currentAudioIdx = NextAudioIndex(); }
    const std::vector<Ref<AudioSource>>& AudioList();
    /// Adds a source that is set like the current one.
    void AddAudioSource();

    /// A loudness. Setting it changes no source until `ApplyVolume`.
    float Volume() const { return _currentVolume; }
    void SetVolume(float volume) { _currentVolume = volume; }
    void ApplyVolume();

    /// Without a loudness, at its own.
    void PlayLoop(Ref<AudioClip> clip, std::optional<float> volume = {});
    /// Loops the clip in place of what plays, over scaled seconds.
    void CrossFade(Ref<AudioClip> clip, float time);
    /// The source goes on playing, in silence.
    void FadeOut(float time);

    SoundType soundType = SoundType::SFX;

private:
    Routine Blend(float time);
    void EndBlend();

    std::vector<Ref<AudioSource>> _audioList;
    int _currentAudioIdx = 0;
    float _currentVolume = 1;
    float _blendedVolume = 0;  ///< linear; what the two sources of a cross-fade share
    RoutineHandle _blend;
};

}  // namespace Pevrane::Common
