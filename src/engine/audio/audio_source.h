#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/scene/behaviour.h"

namespace Engine {

class AudioWorld;

/// How a source's place in the world affects its sound.
struct SoundReach {
    enum class RollOff { Inverse, Linear };

    static void Describe(Description<SoundReach>& type);

    /// The share of its volume that is left at that distance.
    float GainAt(float distance) const;

    float blend = 0;  ///< 0 is heard alike everywhere; 1 fades with distance and comes from its side
    RollOff rollOff = RollOff::Inverse;
    float near = 4;  ///< metres within which it has its full volume
    float far = 60;  ///< metres at which Linear is silent and Inverse stops fading
};

void Describe(EnumDescription<SoundReach::RollOff>& type);

/// Plays its clip, and any number of overlapping ones, in real time whatever the time scale. Volume, pitch and mute
/// act on all of them at once. Disabling or deactivating it stops them, and it plays nothing while it is so.
class AudioSource final : public Behaviour {
public:
    static void Describe(Description<AudioSource>& type);

    void OnEnable() override;
    void OnDisable() override { Stop(); }
    void OnDestroy() override { Stop(); }

    /// Starts the clip from its beginning, or goes on where it was paused. Does nothing without a clip.
    void Play();
    /// Starts the clip on the very sample at which the audio clock (`AudioWorld::Now`) shows that time.
    void PlayAt(double audioTime);
    void PlayAfter(float seconds);
    /// Plays another clip once, over whatever else this source plays.
    void PlayOnce(AudioClip& clip, float volumeScale = 1);
    void Pause() { SetPaused(true); }
    void Stop();
    /// Also while a clip waits for its time, and for overlapping clips; not while paused.
    bool IsPlaying() const;

    Ref<AudioClip> Clip() const { return _clip; }
    /// A different clip stops the one that was playing.
    void SetClip(Ref<AudioClip> clip);
    /// Linear, held to 0..1.
    float Volume() const { return _volume; }
    void SetVolume(float volume);
    /// The speed of play, held to 0..8.
    float Pitch() const { return _pitch; }
    void SetPitch(float pitch);
    bool IsMuted() const { return _muted; }
    void SetMuted(bool muted);
    bool IsLooping() const { return _loop; }
    void SetLooping(bool loop);

    SoundReach reach;
    bool playOnEnable = false;

private:
    friend class AudioWorld;

    AudioWorld& World() const;
    bool CanPlay() const { return IsEnabled() && Object().IsActive(); }
    void SetPaused(bool paused);

    Ref<AudioClip> _clip;
    float _volume = 1;
    float _pitch = 1;
    bool _muted = false;
    bool _loop = false;
    bool _paused = false;
};

}  // namespace Engine
