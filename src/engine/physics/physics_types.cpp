/*
 * Enters the physics types in a registry: the record and behaviour types through Add, the world as
 * a module.
 */
#include "engine/physics/physics_types.h"

#include "engine/physics/character_controller.h"
#include "engine/physics/constant_force.h"
#include "engine/physics/joint.h"
#include "engine/physics/physics_settings.h"
#include "engine/physics/physics_world.h"
#include "engine/scene/runtime.h"

namespace Engine {

void RegisterPhysicsTypes(TypeRegistry& types) {
    types.Add<PhysicsSettings, Rigidbody, ConstantForce>();
    // The abstract bases Collider and Joint have no entry; their concrete classes are listed one
    // by one.
    types.Add<BoxCollider, SphereCollider, CapsuleCollider, MeshCollider, CollisionMesh, CharacterController>();
    types.Add<FixedJoint, HingeJoint, BallJoint>();
    types.AddModule<PhysicsWorld>();
}

}  // namespace Engine
