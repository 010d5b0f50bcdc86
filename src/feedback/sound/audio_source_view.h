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
    void DisableSourceWhenFinished(AudioSource& source);

    void OnFrame() override;

    Ref<AudioSource> loopingSource;
    Ref<AudioSource> pitchSource;
    Ref<AudioSource> oneShot3DSource;
    int oneShot3DPrewarm = 0;  ///< copies made at the start

private:
    struct Loan {
        Ref<AudioSource> source;
        double end = 0;  ///< scaled time
    };

    void Init(Contexts& contexts);

    std::vector<Loan> _loans;  ///< one list and not a routine for each, so that a sound allocates nothing
};

/// Copies the source's object. The copy is silent and has no clip.
AudioSource& CopySource(const AudioSource& original, Transform& parent);

}  // namespace Pevrane
