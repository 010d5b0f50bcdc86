/*
 * Reports each contact that passes the filter as a new Input entity naming the detector's entity,
 * the other object's entity and the kind of event.
 */
#include "core/contacts/collision_events_detector.h"

#include "engine/physics/contact.h"

namespace Pevrane {

void CollisionEventsDetector::Describe(Description<CollisionEventsDetector>& type) {
    type.Field("onlyEntities", &CollisionEventsDetector::onlyEntities);
    // Injection sets this without waiting for the link, so a contact that comes earlier can be
    // reported, with a null detector.
    type.Inject(&CollisionEventsDetector::_contexts);
}

void CollisionEventsDetector::CreateTriggerEvent(Collider& other, CollisionEventType type) {
    if (Ignores(other)) return;
    InputEntity& event = _contexts->input.CreateEntity();
    event.AddTrigger(_entity, EntityOf(other.Object()), type);
    // The collider goes along because the other object may have no entity to identify it.
    event.AddHitCollider(&other);
}

void CollisionEventsDetector::CreateCollisionEvent(const Contact& contact, CollisionEventType type) {
    if (Ignores(contact.other)) return;
    _contexts->input.CreateEntity().AddCollision(_entity, EntityOf(contact.other.Object()), type,
                                                 {contact.point, contact.normal, contact.relativeVelocity});
}

bool CollisionEventsDetector::Ignores(const Collider& other) const {
    // Parents are searched as well, so a collider on a child part counts as its owner's.
    return onlyEntities && !other.Object().FindInParents<SceneObjectEntity>();
}

}  // namespace Pevrane
