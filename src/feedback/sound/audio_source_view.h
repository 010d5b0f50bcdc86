#pragma once

#include "engine/audio/audio_source.h"
#include "generated/engine_names.h"

class Contexts;

namespace Pevrane {

/// Gives the SoundService its sources. The one on its own object plays the plain one-shots.
class AudioSourceView final : public Behaviour {
public:
    static void Describe(Description<AudioSourceView>& type);

    /// Returns a positioned source to the pool once its clip has had its time.
    Routine DisableSourceWhenFinished(Ref<AudioSource> source);

    Ref<AudioSource> loopingSource;
    Ref<AudioSource> pitchSource;
    Ref<AudioSource> oneShot3DSource;
    int oneShot3DPrewarm = 0;  ///< copies made at the start

private:
    void Init(Contexts& contexts);
};

/// Copies the source's object. The copy is silent and has no clip.
AudioSource& CopySource(const AudioSource& original, Transform& parent);

}  // namespace Pevrane
