/*
 * Carries a bullet from flight to spent: a contact with scenery sets the ricochet flag on its
 * entity, and the listener registered in OnLinked answers that flag by starting the timeout and
 * switching off the trail.
 */
#include "weapons/bullet_behaviour.h"

#include "engine/physics/collider.h"
#include "engine/physics/constant_force.h"
#include "engine/physics/contact.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/trail_renderer.h"
#include "weapons/gun_config.h"

namespace Pevrane {

void BulletBehaviour::Describe(Description<BulletBehaviour>& type) {
    type.Field("rigidbody", &BulletBehaviour::rigidbody).Required();
    type.Field("constantForce", &BulletBehaviour::constantForce).Required();
    type.Inject(&BulletBehaviour::_config);
}

void BulletBehaviour::OnLinked(GameEntity& entity) {
    // On every turn out of the pool, since a throw in the last one gave it gravity.
    rigidbody->SetUseGravity(false);
    constantForce->SetEnabled(false);
    _trail = Object().FindInChildren<TrailRenderer>();
    if (_trail) _trail->SetEnabled(true);
    entity.AddRicochetListener(this);
}

void BulletBehaviour::OnContactBegin(const Contact& contact) {
    // Stands before the early return, so a bullet that hits the player or an enemy drops too,
    // though it is not marked as spent here.
    constantForce->SetEnabled(true);

    const GameEntity& other = OrNobody(EntityOf(contact.other.Object()));
    if (other.isPlayer() || other.isEnemy()) return;
    if (_entity && _entity->isBullet() && !_entity->isGrabbed()) _entity->isRicochet(true);
}

void BulletBehaviour::OnRicochet(GameEntity& entity) {
    // Stores a moment, not a length: at 12 s with a `bulletTimeout` of 3 it holds 15. A timeout
    // already set is kept.
    if (!entity.hasTimeout()) entity.AddTimeout(Time().Now() + _config->bulletTimeout);
    if (_trail) _trail->SetEnabled(false);
}

}  // namespace Pevrane
