/*
 * Offers two kinds of push: Fling and Hurl leave a force on the entity for its view to apply,
 * while Launch and Throw act on a rigid body directly.
 */
#include "force/pushes.h"

#include "engine/physics/rigidbody.h"
#include "generated/contexts.h"

namespace Pevrane {

Vector3 AddNoiseOnAngle(RandomSource& random, float min, float max) {
    // Each call draws anew, so the three parts are independent; with -30 to 30 degrees each lies
    // between -0.5 and 0.5.
    const auto draw = [&] { return std::sin(Radians(random.Range(min, max))); };
    return Vector3{draw(), draw(), draw()};
}

void Fling(GameEntity& entity, Vector3 acceleration) {
    entity.ReplaceForce(acceleration, ForceMode::Acceleration, /*useGravity=*/true, /*resetVelocity=*/true,
                        /*useRandomization=*/true);
}

void Hurl(GameEntity& entity, Vector3 acceleration) {
    entity.ReplaceForce(acceleration, ForceMode::Acceleration, /*useGravity=*/true, /*resetVelocity=*/false,
                        /*useRandomization=*/false);
}

void Launch(Rigidbody& body, Vector3 acceleration) {
    body.SetVelocity(Vector3(0));
    body.AddForce(acceleration, ForceMode::Acceleration);
}

void Throw(Rigidbody& body, Vector3 acceleration) {
    // Freed before Launch, because a kinematic body does not respond to forces.
    body.SetKinematic(false);
    body.SetUseGravity(true);
    Launch(body, acceleration);
}

void Dislodge(GameEntity& entity) {
    if (!entity.isKinematicObstacle()) return;
    entity.rigidBody().value->SetKinematic(false);
    entity.isChangeLayerRequest(true);
}

}  // namespace Pevrane
