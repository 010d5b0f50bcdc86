#pragma once

#include "core/entities/processors.h"

namespace Engine {
class ParticleSystem;
class TrailRenderer;
}  // namespace Engine

namespace Pevrane {

class BazookaConfig;

/// Marks a pooled projectile as a rocket, whose `rocketView` flies in a spiral round its line of flight.
class AddRocketComponent final : public Linker {
public:
    static void Describe(Description<AddRocketComponent>& type);

    void OnEntityCreated(Contexts&, SceneObjectEntity& link) override { link.Entity()->AddRocket(rocketView); }

    Ref<Transform> rocketView;
};

/// Readies a rocket on each turn out of the pool, and shows its blast when it is spent.
class RocketBehaviour final : public EntityView, public IRicochetListener {
public:
    static void Describe(Description<RocketBehaviour>& type);

    void OnCreate() override;
    void OnRicochet(GameEntity& entity) override;

    Ref<ParticleSystem> explosionParticle;
    Ref<SceneObject> rocketView;  ///< what is hidden when it blows up
    Ref<Transform> rocketGizmo;   ///< what the flight moves off the line, put back on it for each flight

private:
    void OnLinked(GameEntity& entity) override;

    const BazookaConfig* _config = nullptr;
    Ref<Rigidbody> _body;
    Ref<TrailRenderer> _trail;
};

}  // namespace Pevrane
