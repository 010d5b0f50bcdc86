/*
 * Makes clips, listeners, sources and instruments known to the type registry, and adds the audio
 * world as a module.
 */
#include "engine/audio/audio_types.h"

#include "engine/audio/audio_listener.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/audio_world.h"
#include "engine/audio/sound_recipe.h"
#include "engine/scene/runtime.h"

namespace Engine {

void RegisterAudioTypes(TypeRegistry& types) {
    types.Add<AudioClip, AudioListener, AudioSource, Instrument>();
    types.AddModule<AudioWorld>();
}

}  // namespace Engine
