/*
 * Keeps the enabled listeners in the audio world's list in the order of enabling, because its last
 * entry is the one that hears.
 */
#include "engine/audio/audio_listener.h"

#include "engine/audio/audio_world.h"
#include "engine/scene/runtime.h"

namespace Engine {

void AudioListener::Describe(Description<AudioListener>& type) {
    type.ExecutionOrder(engineOrder);
}

void AudioListener::OnEnable() {
    GetRuntime().Get<AudioWorld>()._listeners.emplace_back(this);
}

void AudioListener::OnDisable() {
    std::erase(GetRuntime().Get<AudioWorld>()._listeners, Ref(this));
}

}  // namespace Engine
