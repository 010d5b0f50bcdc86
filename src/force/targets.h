#pragma once

#include "core/entities/scene_object_entity.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"

// What the powers ask about the things they act on.

namespace Pevrane {

/// Metres from a figure's feet to where it is aimed at.
inline constexpr Vector3 chestOffset{0, 1, 0};

/// Metres up to which a finger can touch the world.
inline constexpr float touchRayLength = 200;

/// Throws when the entity has no body.
inline Rigidbody& BodyOf(const GameEntity& entity) {
    return *entity.rigidBody().value;
}

inline bool HasLiveBody(const GameEntity& entity) {
    return entity.hasRigidBody() && entity.rigidBody().value;
}

/// Nobody when the collider is part of no entity.
inline GameEntity& EntityWith(const Collider& collider) {
    return OrNobody(EntityOf(collider.Object()));
}

/// The dead are left alone, unless they have become corpses.
inline bool IsOutOfPlay(const GameEntity& entity) {
    return entity.isDead() && !entity.isCorpse();
}

/// Its view moves it, bone by bone, and not its main body.
inline bool IsMovedAsRagdoll(const GameEntity& entity) {
    return entity.isEnemy() || entity.isCorpse() || entity.hasRagdoll();
}

}  // namespace Pevrane
