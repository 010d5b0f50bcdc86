#pragma once

#include <optional>

#include "generated/contexts.h"

namespace Engine {
class PhysicsWorld;
}

// How the grab and the hold let go of what they carry.

namespace Pevrane {

class EnemyConfig;
class ForceGrabConfig;

/// The camera's view along the ground.
Vector3 LevelView(const Contexts& contexts);
/// The way on along the level, or the view in a level that has no camera checkpoints.
Vector3 ThrowAhead(const Contexts& contexts);

/// Sends a carried thing off: a figure or a corpse flies as a ragdoll, and a figure dies of it.
void LetFly(GameEntity& entity, Vector3 acceleration);

/// The way in which one thing of a cluster flies when a throw fans out: `ahead`, turned by a share of the angle at
/// which the eye sees the thing beside that way.
Vector3 ArcDirection(Vector3 position, Vector3 eye, Vector3 ahead, float arcAngleFactor);

/// Sets down what resists the grab: it is hurt, held still and tossed gently along the level's view, and the grab
/// leaves it alone from then on.
void ReleaseResistant(GameEntity& entity, Vector3 levelView, const ForceGrabConfig& grab, const EnemyConfig& enemies);

/// The enemies at which a throw may go: neither carried by the grab nor by the hold.
GameGroup FreeEnemies(GameContext& game);

/// The chest of the nearest enemy that the player sees within the assist's reach and angle of `ahead`.
std::optional<Vector3> FindClosestEnemy(const GameGroup& freeEnemies, Vector3 player, Vector3 ahead,
                                        const ForceGrabConfig& config, PhysicsWorld& physics);

}  // namespace Pevrane
