#pragma once

#include "common/pools/object_pool_service.h"
#include "engine/scene/behaviour.h"

namespace Pevrane::Common {

/// Gives its object back to the pool some time after each activation.
class DespawnAfer final : public Behaviour {
public:
    static void Describe(Description<DespawnAfer>& type);

    void OnEnable() override;
    void Despawn();

    float delay = 0;  ///< seconds of scaled time

private:
    IObjectPoolService* _objectPoolService = nullptr;
};

/// A particle effect that gives itself back to the pool.
class ParticleSystemPooled final : public Behaviour {
public:
    static void Describe(Description<ParticleSystemPooled>& type);

    /// Plays for that many seconds of scaled time.
    void Play(float duration);
    void Disable();

    void OnDisable() override { CancelCalls(); }

private:
    IObjectPoolService* _objectPoolService = nullptr;
};

/// Ends the particle effect on its object gently.
class FadeParticles final : public Behaviour {
public:
    static void Describe(Description<FadeParticles>& type);

    void FadeOut();

private:
    Routine Fade();

    float _fadeTime = 0;    ///< seconds of scaled time
    float _startDelay = 0;  ///< seconds of scaled time
};

}  // namespace Pevrane::Common
