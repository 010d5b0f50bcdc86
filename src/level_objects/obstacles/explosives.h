#pragma once

#include "core/entities/processors.h"

namespace Engine {
class ParticleSystem;
}

namespace Pevrane {

class ObstacleConfig;

class AddExplodingComponent final : public FlagProcessor<&GameEntity::isExploding> {};

/// A barrel that goes off when it is struck hard, by a friendly bullet, or by another explosion. Going off, it hides
/// its visual and shows its blast; what the blast does is for the explosion system to say.
class ExplodingBehaviour final : public EntityView, public IExplodingRemovedListener {
public:
    static void Describe(Description<ExplodingBehaviour>& type);

    void OnCreate() override;
    void OnContactBegin(const Contact& contact) override;
    void OnExplodingRemoved(GameEntity& entity) override;

    /// Goes off at once, and lets what comes after pass through it.
    void ForceExplode();

    Ref<SceneObject> visualToHide;
    bool instantiateParticle = false;  ///< a copy of `particle` plays where the barrel was, free of its motion
    Ref<ParticleSystem> particle;

private:
    void OnLinked(GameEntity& entity) override { entity.AddExplodingRemovedListener(this); }

    const ObstacleConfig* _config = nullptr;
    Ref<Rigidbody> _body;
    Ref<Collider> _collider;
};

}  // namespace Pevrane
