#pragma once

#include "engine/particles/particle_system.h"

namespace Engine {

/// Steps the runtime's particle systems once a frame, and lists them for those who draw them.
class ParticleWorld final : public Referable {
public:
    explicit ParticleWorld(Runtime& runtime);

    /// Those that are enabled on active objects, in the order they came to be.
    std::span<ParticleSystem* const> Systems() const { return _systems; }
    int ParticleCount() const;

private:
    friend class ParticleSystem;

    void Update();

    const Clock& _clock;
    std::vector<ParticleSystem*> _systems;
    RandomSource _seeds{1};
};

}  // namespace Engine
