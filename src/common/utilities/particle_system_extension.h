/*
 * Reads and sets the emission switch and rates of a particle system directly, with no range checks
 * of its own.
 */
#pragma once

#include "engine/particles/particle_system.h"
#include "generated/engine_names.h"

namespace Pevrane::Common::ParticleSystemExtension {

// Leaves both rates alone, so they still hold when emission is switched on again.
inline void EnableEmission(ParticleSystem& particleSystem, bool enabled) {
    particleSystem.emitting = enabled;
}

inline float GetTimeEmissionRate(const ParticleSystem& particleSystem) {
    return particleSystem.rateOverTime;
}
// The rate over distance is a separate setting and keeps its value.
inline void SetTimeEmissionRate(ParticleSystem& particleSystem, float emissionRate) {
    particleSystem.rateOverTime = emissionRate;
}

inline float GetDistanceEmissionRate(const ParticleSystem& particleSystem) {
    return particleSystem.rateOverDistance;
}
inline void SetDistanceEmissionRate(ParticleSystem& particleSystem, float emissionRate) {
    particleSystem.rateOverDistance = emissionRate;
}

}  // namespace Pevrane::Common::ParticleSystemExtension
