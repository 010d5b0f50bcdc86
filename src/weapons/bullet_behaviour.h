#pragma once

#include "core/entities/processors.h"

namespace Engine {
class ConstantForce;
class TrailRenderer;
}  // namespace Engine

namespace Pevrane {

/// Flies straight until it touches something, and then drops. Scenery spends it; what it does to the player or to an
/// enemy is for their systems to say.
class BulletBehaviour final : public EntityView, public IRicochetListener {
public:
    static void Describe(Description<BulletBehaviour>& type);

    void OnContactBegin(const Contact& contact) override;
    void OnRicochet(GameEntity& entity) override;

    Ref<Rigidbody> rigidbody;
    Ref<ConstantForce> constantForce;  ///< its weight

private:
    void OnLinked(GameEntity& entity) override;

    const GunConfig* _config = nullptr;
    Ref<TrailRenderer> _trail;
};

}  // namespace Pevrane
