#pragma once

#include "common/sound/sound.h"

namespace Pevrane::Common {

/// Plays random clips at varying pitch, once or again and again in exact time.
/// A one-shot plays over what the source is playing; anything else replaces it.
class SoundPlayer final : public Sound {
public:
    using Clips = std::vector<Ref<AudioClip>>;

    static void Describe(Description<SoundPlayer>& type);

    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;

    void Play(bool oneShot) { PlayRandomClip(sounds, oneShot); }
    void PlayAlternative() { PlayRandomClip(alternativeSounds, true); }
    void PlayRandomClip(const Clips& list, bool oneShot);
    void PlayClip(Ref<AudioClip> clip, bool oneShot);
    void PlayClip(Ref<AudioClip> clip, float volume, bool oneShot) { PlayClip(clip, volume, RandomPitch(), oneShot); }
    void PlayClip(Ref<AudioClip> clip, float volume, float clipPitch, bool oneShot);
    void PlayDelayed(float delay);
    /// Plays a closing clip, if there are any, once the current source falls silent.
    void End() { _ending = !endSounds.empty(); }
    void Stop() { Audio().Stop(); }
    bool IsPlaying() { return Audio().IsPlaying(); }

    /// Starts a clip every `delay` seconds of the audio clock, on each source in turn.
    void Repeat(double delay, double startDelay);
    /// A clip that is already scheduled still plays.
    void StopRepeating() { _isRepeating = false; }

    Ref<AudioClip> RandomClip() const;
    float RandomPitch() const;

    Clips sounds;
    Clips alternativeSounds;
    Clips endSounds;
    float pitchVariation = 0;  ///< to either side of the pitch
    float pitch = 1;
    bool playOnStart = false;
    int bufferSize = 1;  ///< how many sources it holds

private:
    double AudioNow() const;
    void ScheduleNextClip();

    bool _ending = false;
    bool _isRepeating = false;
    double _nextClipTime = 0;
    double _lastClipTime = 0;
    double _repeatDelay = 0;
};

}  // namespace Pevrane::Common
