/*
 * Plays a pick-up's farewell of shrinking, particles and sound once its entity is collected, then
 * removes the object after a delay.
 */
#include "progression/collectibles/pickup_animation_view.h"

#include "common/pools/object_pool_service.h"
#include "core/loop/inject_all.h"
#include "engine/particles/particle_system.h"
#include "engine/tween/tweens.h"
#include "feedback/sound/sound_service.h"

namespace Pevrane {

void PickupAnimationView::Describe(Description<PickupAnimationView>& type) {
    type.Field("particleSystem", &PickupAnimationView::particleSystem);
    type.Field("duration", &PickupAnimationView::duration).AtLeast(0);
    InjectAll(type, &PickupAnimationView::_sounds, &PickupAnimationView::_soundConfig, &PickupAnimationView::_pool);
}

void PickupAnimationView::OnLinked(GameEntity& entity) {
    _pickup = entity.sceneObject().instance;
    entity.AddCollectedListener(this);
    // Collecting shrinks the transform to nothing, so a coin that comes back from the pool would
    // stay invisible without this.
    GetTransform().SetLocalScale(_scale);
}

void PickupAnimationView::OnCollected(GameEntity&) {
    constexpr float shrinkTime = 0.1f;
    TweenScale(GetTransform(), Vector3(0), shrinkTime);
    if (particleSystem) particleSystem->Play();
    _sounds->PlayClip(_soundConfig->coinPick);
    // The removal is put off so that the shrinking and the particles have time to show; a duration
    // under 0.1 s cuts the shrinking short.
    Start(DestroyLater());
}

Routine PickupAnimationView::DestroyLater() {
    co_await Seconds(duration);
    Destroy();
}

void PickupAnimationView::Destroy() {
    if (!_pickup) return;
    // A pooled object must go back to its pool to be reused, while one placed in the level is
    // destroyed outright.
    if (_entity && _entity->isPooled()) {
        _pool->Destroy(*_pickup);
    } else {
        _pickup->Destroy();
    }
}

}  // namespace Pevrane
