#pragma once

#include "core/entities/processors.h"

namespace Engine {
class ParticleSystem;
}

namespace Pevrane {

namespace Common {
class IObjectPoolService;
}
class SoundService;
class SoundConfig;

/// Shrinks its object away with a sound as the pick-up is collected, and then destroys the pick-up or gives it back to
/// its pool. On a child of the pick-up, it leaves the rest of the pick-up, such as its effects, at full size.
class PickupAnimationView final : public EntityView, public ICollectedListener {
public:
    static void Describe(Description<PickupAnimationView>& type);

    void OnCreate() override { _scale = GetTransform().LocalScale(); }
    void OnCollected(GameEntity&) override;

    Ref<ParticleSystem> particleSystem;  ///< played as it goes; optional
    float duration = 0;                  ///< scaled seconds before it goes

private:
    void OnLinked(GameEntity& entity) override;
    Routine DestroyLater();
    void Destroy();

    SoundService* _sounds = nullptr;
    const SoundConfig* _soundConfig = nullptr;
    Common::IObjectPoolService* _pool = nullptr;
    Ref<SceneObject> _pickup;
    Vector3 _scale{1};  ///< as it was made, to which each turn out of a pool restores it
};

}  // namespace Pevrane
