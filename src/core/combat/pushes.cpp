/*
 * Sets things flying in two ways: ragdolls get a force component through PushRagdoll, while single
 * bodies are driven directly through Launch.
 */
#include "core/combat/pushes.h"

#include "engine/physics/rigidbody.h"
#include "generated/contexts.h"

namespace Pevrane {

Vector3 AddNoiseOnAngle(RandomSource& random, float min, float max) {
    // Each call draws afresh, so the three axes differ. Between -30 and 30 degrees, each lies
    // within -0.5 and 0.5.
    const auto draw = [&] { return std::sin(Radians(random.Range(min, max))); };
    return Vector3{draw(), draw(), draw()};
}

void PushRagdoll(GameEntity& entity, Vector3 push, Flight flight) {
    // The component stores whether gravity acts, hence the negation.
    entity.ReplaceForce(push, flight.mode, !flight.weightless, flight.fromRest, flight.scattered);
}

void Fling(GameEntity& entity, Vector3 acceleration) {
    PushRagdoll(entity, acceleration, {.fromRest = true, .scattered = true});
}

void Hurl(GameEntity& entity, Vector3 acceleration) {
    PushRagdoll(entity, acceleration, {});
}

void Suspend(GameEntity& entity) {
    // The push is zero, so only the stop and the loss of weight take effect.
    PushRagdoll(entity, Vector3(0), {.fromRest = true, .weightless = true});
}

void Launch(Rigidbody& body, Vector3 acceleration) {
    body.SetVelocity(Vector3(0));
    body.AddForce(acceleration, ForceMode::Acceleration);
}

void Throw(Rigidbody& body, Vector3 acceleration) {
    // This must precede the launch, because a kinematic body does not respond to forces.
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
