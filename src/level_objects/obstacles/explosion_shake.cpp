/*
 * Turns explosions into a fading shake of this object's local position. Two entity groups report
 * barrels and rockets to Shake, which stores a strength and a start time, and OnFrame works out
 * the offset from these until the duration is over.
 */
#include "level_objects/obstacles/explosion_shake.h"

#include "core/state/game_state.h"

namespace Pevrane {

void ExplosionShakeBehaviour::Describe(Description<ExplosionShakeBehaviour>& type) {
    type.Field("amplitude", &ExplosionShakeBehaviour::amplitude).AtLeast(0);
    type.Field("duration", &ExplosionShakeBehaviour::duration).Above(0);
    type.Field("reach", &ExplosionShakeBehaviour::reach).Above(0);
    type.Inject(&ExplosionShakeBehaviour::Init);
}

void ExplosionShakeBehaviour::Init(Contexts& contexts) {
    _contexts = &contexts;
    // A barrel goes off as it loses its flag, and a rocket as it is spent.
    contexts.game.GetGroup(GameMatcher::Exploding).OnEntityRemoved(this, [this](GameEntity& barrel) {
        // Shake reads the transform, so the barrel must still have one.
        if (barrel.isEnabled() && barrel.hasTransform()) Shake(barrel);
    });
    contexts.game.GetGroup(GameMatcher::Ricochet).OnEntityAdded(this, [this](GameEntity& projectile) {
        if (projectile.hasRocket()) Shake(projectile);
    });
}

void ExplosionShakeBehaviour::Shake(const GameEntity& source) {
    if (!IsGameplay(*_contexts)) return;
    const float distance = Distance(source.transform().instance->Position(), GetTransform().Position());
    const float strength = std::clamp(1 - distance / reach, 0.0f, 1.0f);
    const float left = _strength * std::max(0.0f, 1 - (Time().Now() - _start) / duration);
    // A weaker blast must not cut a stronger shake short. At a reach of 25, a blast 5 metres off
    // gives 0.8; halfway through the duration 0.4 is left, so one at 10 metres, with 0.6, takes
    // over.
    if (strength <= left) return;
    _strength = strength;
    _start = Time().Now();
}

void ExplosionShakeBehaviour::OnFrame() {
    if (_strength <= 0) return;
    const float age = Time().Now() - _start;
    const float fade = 1 - age / duration;
    if (fade <= 0) {
        _strength = 0;
        // Rest is the local origin, so an offset set on this object itself would be lost.
        GetTransform().SetLocalPosition(Vector3(0));
        return;
    }
    // Two frequencies that never line up, so that it judders rather than sways.
    const Vector3 judder{std::sin(age * 71), std::sin(age * 53 + 1), 0};
    GetTransform().SetLocalPosition(judder * amplitude * _strength * fade * fade);
}

}  // namespace Pevrane
