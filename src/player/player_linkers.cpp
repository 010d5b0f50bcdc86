#include "player/player_linkers.h"

#include "engine/physics/collider.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/runtime.h"

namespace Pevrane {

void AddNoGravityComponent::OnEntityCreated(Contexts& contexts, SceneObjectEntity& link) {
    LifelongFlagLinker::OnEntityCreated(contexts, link);
    // The systems hear of the flag only after the first step, whose pull would leave all that floats sinking.
    GetRuntime().Get<PhysicsWorld>().SetGravity(Vector3(0));
}

void AddColliderComponent::OnEntityCreated(Contexts&, SceneObjectEntity& link) {
    link.Entity()->AddCollider(Object().Find<Collider>());
}

void AddRigidBodyComponent::OnEntityCreated(Contexts&, SceneObjectEntity& link) {
    if (auto* body = Object().Find<Rigidbody>()) link.Entity()->AddRigidBody(body);
}

}  // namespace Pevrane
