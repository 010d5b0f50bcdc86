#include "player/player_linkers.h"

#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"

namespace Pevrane {

void AddColliderComponent::OnEntityCreated(Contexts&, SceneObjectEntity& link) {
    link.Entity()->AddCollider(Object().Find<Collider>());
}

void AddRigidBodyComponent::OnEntityCreated(Contexts&, SceneObjectEntity& link) {
    if (auto* body = Object().Find<Rigidbody>()) link.Entity()->AddRigidBody(body);
}

}  // namespace Pevrane
