/*
 * Ends pooled effects after a time. DespawnAfer and ParticleSystemPooled schedule a call by method
 * name, which gives their object back to the pool service, so the names in Describe and CallAfter
 * must agree. FadeParticles stops its particle system and fades the particles that remain, but
 * does not give the object back.
 */
#include "common/pools/pooled_effects.h"

#include "engine/particles/particle_system.h"

namespace Pevrane::Common {

void DespawnAfer::Describe(Description<DespawnAfer>& type) {
    type.Field("delay", &DespawnAfer::delay).AtLeast(0);
    type.Method("Despawn", &DespawnAfer::Despawn);
    type.Inject(&DespawnAfer::_objectPoolService);
}

void DespawnAfer::OnEnable() {
    CancelCalls();  // one left from an earlier use would end this one early
    CallAfter("Despawn", delay);
}

void DespawnAfer::Despawn() {
    // An object that is inactive by now, perhaps because it was given back earlier, is left alone.
    if (Object().IsActive()) _objectPoolService->Destroy(Object());
}

void ParticleSystemPooled::Describe(Description<ParticleSystemPooled>& type) {
    type.Method("Play", &ParticleSystemPooled::Play);
    type.Method("Disable", &ParticleSystemPooled::Disable);
    type.Inject(&ParticleSystemPooled::_objectPoolService);
}

void ParticleSystemPooled::Play(float duration) {
    Object().Get<ParticleSystem>().Play();
    CallAfter("Disable", duration);
}

void ParticleSystemPooled::Disable() {
    _objectPoolService->Destroy(Object());
}

void FadeParticles::Describe(Description<FadeParticles>& type) {
    type.Field("fadeTime", &FadeParticles::_fadeTime).AtLeast(0);
    type.Field("startDelay", &FadeParticles::_startDelay).AtLeast(0);
    type.Method("FadeOut", &FadeParticles::FadeOut);
}

void FadeParticles::FadeOut() {
    if (!Object().IsActive()) return;
    Object().Get<ParticleSystem>().Stop();
    Start(Fade());
}

Routine FadeParticles::Fade() {
    co_await Seconds(_startDelay);
    if (_fadeTime <= 0) co_return;
    const float start = Time().Now();
    for (float shown = 1; shown > 0;) {
        co_await NextFrame();
        // Scaling by the ratio to the last frame's share keeps each particle's own alpha in
        // proportion: as shown goes from 1 to 0.75 to 0.5, the factors 0.75 and 0.667 multiply to
        // 0.5. The loop runs only while shown is above 0, so before is never 0 in the division.
        const float before = std::exchange(shown, 1 - InverseLerp(0, _fadeTime, Time().Now() - start));
        for (Particle& particle : Object().Get<ParticleSystem>().Particles()) particle.startColor.a *= shown / before;
    }
}

}  // namespace Pevrane::Common
