/*
 * Shows the frenzy in the scene: one behaviour scales a ring to the reach of the current charge,
 * the other shows its inherited force when a frenzy is used.
 */
#include "force/frenzy/frenzy_views.h"

#include "core/loop/inject_all.h"
#include "force/frenzy/frenzy_config.h"

namespace Pevrane {

void FrenzyRangeBehaviour::Describe(Description<FrenzyRangeBehaviour>& type) {
    InjectAll(type, &FrenzyRangeBehaviour::_config, &FrenzyRangeBehaviour::Init);
}

void FrenzyRangeBehaviour::Init(Contexts& contexts) {
    _contexts = &contexts;
    _listener.Renew(contexts.game).AddAnyFrenzyUsedListener(this);
}

void FrenzyRangeBehaviour::OnFrame() {
    // An attack sets the charge to 0, so without the hold the ring would shrink at once.
    if (!_contexts->game.hasFrenzyLevel() || Time().Now() < _heldUntil) return;
    const float radius = _config->RangeAt(_contexts->game.frenzyLevel().value);
    // Only x and z follow the radius; the ring keeps its own height.
    GetTransform().SetLocalScale({radius, GetTransform().LocalScale().y, radius});
}

void FrenzyRangeBehaviour::OnAnyFrenzyUsed(GameEntity&, float, float) {
    _heldUntil = Time().Now() + 0.5f;
}

void FrenzyAttackBehaviour::Describe(Description<FrenzyAttackBehaviour>& type) {
    type.Base<ForceLevelBehaviour>();
    type.Inject(&FrenzyAttackBehaviour::Init);
}

void FrenzyAttackBehaviour::Init(Contexts& contexts) {
    _listener.Renew(contexts.game).AddAnyFrenzyUsedListener(this);
    InitializeForces();
}

}  // namespace Pevrane
