#pragma once

#include "engine/scene/runtime.h"
#include "generated/engine_names.h"

namespace Pevrane::Common {

/// Chooses clips and pitches, so that whether a sound is played changes nothing in the game.
inline RandomSource& SoundRandom() {
    struct Source : RandomSource {
        explicit Source(Runtime& runtime) : RandomSource(~runtime.GetPlatform().RandomSeed()) {}
    };
    return Runtime::Current().Get<Source>();
}

}  // namespace Pevrane::Common
