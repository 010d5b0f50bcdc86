/*
 * Sifts reported contacts twice: Filter chooses them, and React looks at the parties again just
 * before handing them to Execute. The two subclasses differ only in which component the parties
 * are read from.
 */
#include "core/contacts/contact_systems.h"

#include "core/entities/scene_object_entity.h"

namespace Pevrane {

bool ContactReactiveSystem::Filter(InputEntity& contact) {
    if (!IsStillTriggered(contact)) return false;
    const Parties parties = PartiesOf(contact);
    // The type is compared first, so the entity filters see only contacts of the wanted type.
    return parties.eventType == _eventType && FilterDetectorEntity(OrNobody(parties.detector)) &&
           FilterOtherEntity(OrNobody(parties.other));
}

void ContactReactiveSystem::React(InputEntity& contact) {
    const Parties parties = PartiesOf(contact);
    // With both parties present the filters are not repeated. A contact that never had a second
    // entity takes the other path and is filtered again.
    if ((parties.detector && parties.other) || Filter(contact)) {
        Execute(contact, OrNobody(parties.detector), OrNobody(parties.other));
    }
}

ContactReactiveSystem::Parties TriggerReactiveSystem::PartiesOf(InputEntity& contact) const {
    const TriggerComponent& trigger = contact.trigger();
    return {trigger.detectorEntity, trigger.triggerEntity, trigger.eventType};
}

ContactReactiveSystem::Parties CollisionReactiveSystem::PartiesOf(InputEntity& contact) const {
    const CollisionComponent& collision = contact.collision();
    return {collision.detectorEntity, collision.colliderEntity, collision.eventType};
}

}  // namespace Pevrane
