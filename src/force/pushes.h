#pragma once

#include "engine/math/random.h"
#include "generated/engine_names.h"

class GameEntity;

namespace Engine {
class Rigidbody;
}

// The ways in which powers, weapons and collisions set things flying. An acceleration acts for one physics step.

namespace Pevrane {

/// The sines of three random angles between `min` and `max` degrees. Added to a direction, it bends it a little.
Vector3 AddNoiseOnAngle(RandomSource& random, float min, float max);

/// Has the entity's view knock its ragdoll away: from rest, under gravity, each bone a little differently.
void Fling(GameEntity& entity, Vector3 acceleration);
/// Has the entity's view send its ragdoll off in one piece, under gravity, on top of the speed it has.
void Hurl(GameEntity& entity, Vector3 acceleration);

/// Stops the body and accelerates it.
void Launch(Rigidbody& body, Vector3 acceleration);
/// Frees the body, gives it its weight back and launches it.
void Throw(Rigidbody& body, Vector3 acceleration);

/// A kinematic obstacle comes loose and asks for the layer of loose things. Anything else stays as it is.
void Dislodge(GameEntity& entity);

}  // namespace Pevrane
