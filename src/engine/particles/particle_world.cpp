/*
 * Advances the playing systems in the runtime's particle phase; systems enter and leave the list
 * by themselves.
 */
#include "engine/particles/particle_world.h"

#include "engine/scene/runtime.h"

namespace Engine {

ParticleWorld::ParticleWorld(Runtime& runtime) : _clock(runtime.Time()) {
    runtime.On(Phase::Particles).Add(this, &ParticleWorld::Update);
}

int ParticleWorld::ParticleCount() const {
    std::size_t count = 0;
    for (const ParticleSystem* system : _systems) count += system->Particles().size();
    return static_cast<int>(count);
}

void ParticleWorld::Update() {
    for (ParticleSystem* system : _systems) {
        // IsPlaying stays true after Stop while particles live, so they still age and die out.
        if (system->IsPlaying()) system->Step(system->unscaledTime ? _clock.UnscaledDelta() : _clock.Delta());
    }
}

}  // namespace Engine
