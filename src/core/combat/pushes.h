#pragma once

#include "engine/math/random.h"
#include "engine/physics/force_mode.h"
#include "generated/engine_names.h"

class GameEntity;

namespace Engine {
class Rigidbody;
}

// The ways in which powers, weapons and collisions set things flying. An acceleration acts for one physics step.

namespace Pevrane {

/// The sines of three random angles between `min` and `max` degrees. Added to a direction, it bends it a little.
Vector3 AddNoiseOnAngle(RandomSource& random, float min, float max);

/// How the bones of a ragdoll take a push.
struct Flight {
    ForceMode mode = ForceMode::Acceleration;
    bool fromRest = false;    ///< the bones lose the speed that they had
    bool scattered = false;   ///< each bone is pushed a little differently, so that the body tumbles
    bool weightless = false;  ///< the bones float until a push with weight comes
};

/// Has the entity's view push every bone of its ragdoll.
void PushRagdoll(GameEntity& entity, Vector3 push, Flight flight);
/// Knocks the ragdoll away: from rest, under gravity, each bone a little differently.
void Fling(GameEntity& entity, Vector3 acceleration);
/// Sends the ragdoll off in one piece, under gravity, on top of the speed it has.
void Hurl(GameEntity& entity, Vector3 acceleration);
/// Stops the ragdoll and takes its weight, as a grab that holds it does.
void Suspend(GameEntity& entity);

/// Stops the body and accelerates it.
void Launch(Rigidbody& body, Vector3 acceleration);
/// Frees the body, gives it its weight back and launches it.
void Throw(Rigidbody& body, Vector3 acceleration);

/// A kinematic obstacle comes loose and asks for the layer of loose things. Anything else stays as it is.
void Dislodge(GameEntity& entity);

}  // namespace Pevrane
