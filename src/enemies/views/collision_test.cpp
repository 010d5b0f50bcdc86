/*
 * Climbs from both touching objects to their entities and breaks when the other has an enemy group
 * and is not its own entity, so that parts of one figure may touch.
 */
#include "enemies/views/collision_test.h"

#include "core/entities/scene_object_entity.h"
#include "engine/base/debugger.h"
#include "engine/physics/contact.h"

namespace Pevrane {

void CollisionTest::OnContactBegin(const Contact& contact) {
    const SceneObjectEntity* other = contact.other.Object().FindInParents<SceneObjectEntity>();
    if (!other || !other->Entity() || !other->Entity()->hasEnemyGroupId()) return;
    const SceneObjectEntity* own = Object().FindInParents<SceneObjectEntity>();
    if (own && own->Entity() == other->Entity()) return;
    BreakIntoDebugger();
}

}  // namespace Pevrane
