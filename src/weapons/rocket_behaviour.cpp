/*
 * Takes a pooled rocket through one flight after another: linking it to an entity undoes what the
 * last blast left, and a ricochet freezes the body and swaps the view for the explosion. The two
 * mirror each other, so a state changed in OnRicochet has to be restored in OnLinked, or the next
 * flight starts with it. Both use the body that OnCreate finds, so that must run first.
 */
#include "weapons/rocket_behaviour.h"

#include "engine/particles/particle_system.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/trail_renderer.h"
#include "weapons/gun_config.h"

namespace Pevrane {

void AddRocketComponent::Describe(Description<AddRocketComponent>& type) {
    type.Field("rocketView", &AddRocketComponent::rocketView).Required();
}

void RocketBehaviour::Describe(Description<RocketBehaviour>& type) {
    type.Field("explosionParticle", &RocketBehaviour::explosionParticle).Required();
    type.Field("rocketView", &RocketBehaviour::rocketView).Required();
    type.Field("rocketGizmo", &RocketBehaviour::rocketGizmo).Required();
    type.Inject(&RocketBehaviour::_config);
}

void RocketBehaviour::OnCreate() {
    _body = Object().Find<Rigidbody>();
    if (!_body) throw Error("a RocketBehaviour needs a Rigidbody on its own object");
    _trail = Object().FindInChildren<TrailRenderer>(Inactive::Include);
}

void RocketBehaviour::OnLinked(GameEntity& entity) {
    rocketGizmo->SetLocalPosition(Vector3(0));
    explosionParticle->StopAndClear();
    if (_trail) {
        _trail->Clear();
        _trail->SetEnabled(true);
    }
    rocketView->SetActive(true);
    _body->SetKinematic(false);
    _body->SetUseGravity(false);
    _body->SetDetectCollisions(true);
    entity.AddRicochetListener(this);
}

void RocketBehaviour::OnRicochet(GameEntity& entity) {
    // A timeout already set stands; otherwise, at time 10 with a bulletTimeout of 2, it becomes
    // 12.
    if (!entity.hasTimeout()) entity.AddTimeout(Time().Now() + _config->bulletTimeout);
    _body->SetKinematic(true);
    _body->SetDetectCollisions(false);
    if (_trail) _trail->SetEnabled(false);
    rocketView->SetActive(false);
    explosionParticle->Play();
}

}  // namespace Pevrane
