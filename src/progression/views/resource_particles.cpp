/*
 * Plays a particle effect for collected resources and steers its particles into a counter. Unless
 * play is manual, a listener for the game state is added at the start, and the one for collected
 * entities follows once Gameplay begins. A matching entity then starts the effect and punches the
 * counter's scale, while the late frame update moves the living particles by hand. Any other state
 * switches the canvas renderers off and clears the effect.
 */
#include "progression/views/resource_particles.h"

#include "engine/canvas/canvas_particles.h"
#include "engine/particles/particle_system.h"
#include "engine/tween/tweens.h"

namespace Pevrane {
namespace {

/// Particles in one burst of a play.
constexpr int streamedBursts = 20;

}  // namespace

void ResourceParticleBehaviour::Describe(Description<ResourceParticleBehaviour>& type) {
    type.Field("type", &ResourceParticleBehaviour::type);
    type.Field("particle", &ResourceParticleBehaviour::particle).Required();
    type.Field("textLabel", &ResourceParticleBehaviour::textLabel).Required();
    type.Field("manualPlay", &ResourceParticleBehaviour::manualPlay);
    type.Field("homing", &ResourceParticleBehaviour::homing).Range(0, 1);
    type.Method("Play", &ResourceParticleBehaviour::Play);
    type.Inject(&ResourceParticleBehaviour::Init);
    type.Check([](const ResourceParticleBehaviour& behaviour) {
        if (behaviour.particle->bursts.empty()) throw Error("the particle effect has no burst to stream");
    });
}

void ResourceParticleBehaviour::Init(Contexts& contexts) {
    _contexts = &contexts;
    // An object that is inactive at this point gets neither a listener nor renderers, and
    // activating it later does not make up for that.
    if (!Object().IsActive()) return;
    // With `manualPlay` the collected listener is never added either, because only the state
    // handler adds it.
    if (!manualPlay) _stateListener.Renew(contexts.meta).AddAnyGameStateListener(this);
    const Transform& effect = particle->GetTransform();
    if (auto* renderer = particle->Object().Find<CanvasParticles>()) _renderers.emplace_back(renderer);
    if (!effect.Children().empty()) {
        if (auto* renderer = effect.Children().front()->Object().Find<CanvasParticles>())
            _renderers.emplace_back(renderer);
    }
}

void ResourceParticleBehaviour::OnAnyGameState(MetaEntity&, GameState current, GameState) {
    SetShown(current == GameState::Gameplay);
    if (current == GameState::Gameplay) _collectedListener.Renew(_contexts->game).AddAnyCollectedListener(this);
}

void ResourceParticleBehaviour::OnAnyCollected(GameEntity& entity) {
    if (!entity.hasResource() || entity.resource().value.resourceType != type) return;
    Play();
    Bounce();
}

void ResourceParticleBehaviour::Play() {
    particle->startDelay = 0;
    // Needs at least one burst, which the check in Describe demands. The constant goes in as the
    // number of cycles of the first burst.
    particle->bursts.front().cycles = streamedBursts;
    particle->Play();
}

// Closes an even part of the remaining way each frame. With 0.5 s left and a step of 0.1 s a
// particle covers 0.2 of the distance; next frame 0.1 / 0.4 of the remaining 0.8 is again 0.2, so
// it arrives just as its life ends.
void ResourceParticleBehaviour::OnLateFrame() {
    if (!particle->IsPlaying() || !textLabel) return;
    // The step must come from the clock that ages the particles, or they would arrive too early or
    // too late whenever time is scaled.
    const float step = particle->unscaledTime ? Time().UnscaledDelta() : Time().Delta();
    // Particle positions are in the effect's own space or in the world's, and the target has to be
    // in the same one. It is worked out anew each frame, so a moving counter is followed.
    const Vector3 target = particle->space == ParticleSpace::Local
                               ? particle->GetTransform().PointToLocal(textLabel->Position())
                               : textLabel->Position();
    for (Particle& flying : particle->Particles()) {
        if (flying.Life() < homing) continue;
        const float left = flying.lifetime - flying.age;
        // In the last step the factor is 1, which lands the particle on the target and avoids
        // dividing by a `left` of zero.
        flying.position = Lerp(flying.position, target, left > step ? step / left : 1.0f);
        // Otherwise the effect's own motion would add to the steering.
        flying.velocity = Vector3(0);
    }
}

// Resets the scale to 1 before the punch. Collections in quick succession would otherwise start
// from a half-finished punch, and the counter could drift from its size. A scale of 1 is thus
// taken as the counter's resting size.
void ResourceParticleBehaviour::Bounce() {
    Transform& counter = *textLabel;
    KillTweens(counter);
    counter.SetLocalScale(Vector3(1));
    PunchScale(counter, {.strength = Vector3(0.3f), .vibrato = 5, .elasticity = 0.2f}, 0.2f);
}

void ResourceParticleBehaviour::SetShown(bool shown) {
    for (const Ref<CanvasParticles>& renderer : _renderers) {
        if (renderer) renderer->SetEnabled(shown);
    }
    // Particles left alive would show up again when the renderers are switched back on.
    if (!shown) particle->Clear();
}

}  // namespace Pevrane
