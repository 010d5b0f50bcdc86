#pragma once

#include <vector>

#include "engine/audio/mixer.h"
#include "engine/base/ref.h"

namespace Engine {

class AudioClip;
class AudioListener;
class AudioSource;
class Runtime;

/// The runtime's sound: `runtime.Get<AudioWorld>()`. It is suspended while the application is paused.
/// Without a sound device, or where the platform wants no sound, sources keep time in silence.
class AudioWorld : public Referable {
public:
    explicit AudioWorld(Runtime& runtime);
    ~AudioWorld() override;

    /// The audio clock: seconds of sound that have been mixed.
    double Now() const;

    /// The linear volume of everything, held to 0..1.
    float Volume() const { return _volume; }
    void SetVolume(float volume) { _volume = std::clamp(volume, 0.0f, 1.0f); }

private:
    friend class AudioListener;
    friend class AudioSource;

    void Start(AudioSource& source, AudioClip& clip, Mixer::Role role, float volume, double audioTime);
    void Adjust(const AudioSource& source);
    void Stop(const AudioSource& source, Mixer::Role role);
    bool HasVoice(const AudioSource& source, Mixer::Role role) const;
    bool HasVoice(const AudioSource& source) const;

    void KeepTime();
    void FollowSources();
    Mixer::Controls ControlsOf(const AudioSource& source) const;
    Vector2 GainByPlace(const AudioSource& source) const;

    Runtime& _runtime;
    Mixer _mixer;
    std::vector<Ref<AudioSource>> _sounding;
    std::vector<Ref<AudioListener>> _listeners;
    std::int64_t _realFrame;  ///< the real time up to which silence has been counted
    float _volume = 1;
    bool _heard = false;
};

}  // namespace Engine
