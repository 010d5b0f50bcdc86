/*
 * Decides when a contact sets off an explosive object and shows the blast. A contact that passes
 * the tests calls ForceExplode, which clears the entity's exploding flag and takes the body out of
 * the physics. The visible part is in OnExplodingRemoved, which hides the model and plays the
 * particles.
 */
#include "level_objects/obstacles/explosives.h"

#include "engine/particles/particle_system.h"
#include "engine/physics/collider.h"
#include "engine/physics/contact.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/scene_manager.h"
#include "level_objects/obstacles/obstacle_config.h"

namespace Pevrane {

void ExplodingBehaviour::Describe(Description<ExplodingBehaviour>& type) {
    type.Field("visualToHide", &ExplodingBehaviour::visualToHide).Required();
    type.Field("instantiateParticle", &ExplodingBehaviour::instantiateParticle);
    type.Field("particle", &ExplodingBehaviour::particle).Required();
    type.Inject(&ExplodingBehaviour::_config);
}

void ExplodingBehaviour::OnCreate() {
    _body = Object().Find<Rigidbody>();
    _collider = Object().Find<Collider>();
    if (!_body || !_collider) throw Error("an ExplodingBehaviour needs a Rigidbody and a Collider on its own object");
}

void ExplodingBehaviour::OnContactBegin(const Contact& contact) {
    // Once the flag is cleared, further contacts end here.
    if (!_entity || !_entity->isExploding()) return;
    const SceneObject& otherObject = contact.other.Object();
    const GameEntity& other = OrNobody(EntityOf(otherObject));
    // A friendly bullet sets it off at once, whatever the layer, the grip or the speed.
    if (other.isBullet() && other.isFriendly()) {
        ForceExplode();
        return;
    }
    if (_config->explodingIgnoreLayers.Contains(otherObject.GetLayer()) || otherObject.Tag() == "InvisibleWall") return;
    if (_entity->isGrabbed() || other.isGrabbed()) return;
    // Both sides are squared: at a limit of 25, a relative speed of 4 gives 16 and is ignored,
    // while 5 is enough.
    if (LengthSquared(contact.relativeVelocity) < _config->minSqrVelocityExploding) return;
    ForceExplode();
}

void ExplodingBehaviour::ForceExplode() {
    if (_entity) _entity->isExploding(false);
    _body->SetKinematic(true);
    _collider->SetEnabled(false);
}

void ExplodingBehaviour::OnExplodingRemoved(GameEntity&) {
    visualToHide->SetActive(false);
    if (!instantiateParticle) {
        particle->Play();
        return;
    }
    // The copy takes the place but not the rotation, so the effect stands upright however the
    // object has rolled.
    SceneObject& copy = GetRuntime().Scenes().Instantiate(
        particle->Object(), {.position = GetTransform().Position(), .rotation = Quaternion()});
    // The original may be inactive in the scene, and its copy would then be too.
    copy.SetActive(true);
    copy.Get<ParticleSystem>().Play();
}

}  // namespace Pevrane
