#pragma once

#include "engine/scene/behaviour.h"
#include "generated/engine_names.h"

namespace Engine {
class ParticleSystem;
}

namespace Pevrane {

class IncrementalService;

/// Shows a power. Each child with a particle system is its effect for one force level, from level 0 on.
class ForceLevelBehaviour : public Behaviour {
public:
    static void Describe(Description<ForceLevelBehaviour>& type);

protected:
    /// Finds the effects and switches them off.
    void InitializeForces();
    /// Levels past the last effect keep that one.
    ParticleSystem& GetCurrentLevelParticleSystem() const;
    /// Switches on the effect of the present level, ready but not playing.
    void SetCurrentForce();
    /// Plays it from its start.
    void ShowForce();

    Ref<ParticleSystem> _currentForce;

private:
    const IncrementalService* _incrementalService = nullptr;
    std::vector<Ref<ParticleSystem>> _forces;
};

}  // namespace Pevrane
