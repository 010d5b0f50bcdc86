/*
 * Sends the swipe's particle effect from one end of the cast corridor to the other. It listens for
 * the spawn flag that the push system raises, and takes the corridor from the swipe's entity, so
 * the cast must be written first.
 */
#include "force/swipe/force_visualization_behaviour.h"

#include "core/loop/inject_all.h"
#include "engine/particles/particle_system.h"
#include "engine/tween/tweens.h"
#include "force/swipe/force_swipe_config.h"

namespace Pevrane {

void ForceVisualizationBehaviour::Describe(Description<ForceVisualizationBehaviour>& type) {
    type.Base<ForceLevelBehaviour>();
    InjectAll(type, &ForceVisualizationBehaviour::_contexts, &ForceVisualizationBehaviour::_config);
}

void ForceVisualizationBehaviour::OnEntityCreated(Contexts&, SceneObjectEntity& link) {
    link.Entity()->AddSpawnListener(this);
    SetCurrentForceWithScale();
}

void ForceVisualizationBehaviour::SetCurrentForceWithScale() {
    // A little narrower than the corridor, so that whatever it seems to touch is hit.
    constexpr float margin = 0.1f;
    // The effect has to be chosen before it is scaled. A radius of 1.5 gives a scale of 1.4.
    SetCurrentForce();
    _currentForce->GetTransform().SetLocalScale(Vector3(_config->forceSwipeRadius.x - margin));
}

void ForceVisualizationBehaviour::OnSpawn(GameEntity&) {
    const GameEntity& swipe = *_contexts->game.forceSwipeEntity();
    const Vector3 origin = swipe.originPoint().value;
    const Vector3 end = swipe.endPoint().value;

    // A new swipe can come while the effect still travels; the old tween would go on pulling it to
    // the former end.
    KillTweens(GetTransform());
    GetTransform().SetPose(origin, LookRotation(end - origin));
    ShowForce();
    TweenPosition(GetTransform(), end, _config->forceVisualizationDuration)
        .OnComplete({_currentForce.Get(), &ParticleSystem::Stop});
}

}  // namespace Pevrane
