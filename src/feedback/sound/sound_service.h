#pragma once

#include "feedback/sound/sound_config.h"

class Contexts;

namespace Engine {
class AudioSource;
}

namespace Pevrane {

/// Plays the game's sounds on the sources of the AudioSourceView. It plays nothing while sound is switched off or
/// there is no view, and a missing clip is no error.
class SoundService {
public:
    static void Describe(Description<SoundService>& type);

    SoundService(Contexts& contexts, const SoundConfig& config) : _contexts(contexts), _config(config) {}

    void PlayClip(Ref<AudioClip> clip, float volumeScale = 1);
    /// The pitch also bends the pitched clips that are still sounding.
    void PlayClip(Ref<AudioClip> clip, float volumeScale, float pitch);
    void PlayClipAtPoint(Ref<AudioClip> clip, Vector3 position, float volumeScale = 1);

    /// Starts the clip's loop at full volume, or lets a paused one go on. There is one loop to a clip.
    void PlayLoop(Ref<AudioClip> clip);
    /// Null when the clip is neither looping nor paused.
    AudioSource* GetLoop(Ref<AudioClip> clip) const;
    void Stop(Ref<AudioClip> clip);
    void Pause(Ref<AudioClip> clip);

private:
    bool CanPlay(const Ref<AudioClip>& clip) const;
    AudioSource& TakePositionedSource();
    AudioSource& TakeLoopingSource();

    Contexts& _contexts;
    const SoundConfig& _config;
};

}  // namespace Pevrane
