/*
 * Brings bridges down in two ways. An automatic one plays its animation when its entity is marked
 * as opened. A physical one falls as a rigid body until Lock levels and freezes it, called either
 * by the player entering its own trigger or by a second trigger that the deck itself falls into.
 * The sound trigger waits for the deck in the same way.
 */
#include "level_objects/drawbridges/drawbridges.h"

#include "engine/physics/rigidbody.h"
#include "engine/tween/tween_animation.h"
#include "feedback/sound/sound_service.h"
#include "level_objects/player_colliders.h"

namespace Pevrane {

void AutomaticDrawbridgeBehaviour::Describe(Description<AutomaticDrawbridgeBehaviour>& type) {
    type.Field("tweenAnimation", &AutomaticDrawbridgeBehaviour::_tweenAnimation).Required();
}

void AutomaticDrawbridgeBehaviour::OnOpened(GameEntity&) {
    _tweenAnimation->Play();
}

void DrawbridgeBehaviour::Describe(Description<DrawbridgeBehaviour>& type) {
    type.Check([](const DrawbridgeBehaviour& bridge) {
        if (!bridge.Object().FindInParents<Rigidbody>())
            throw Error("a DrawbridgeBehaviour needs a Rigidbody above it");
    });
}

void DrawbridgeBehaviour::OnCreate() {
    _body = Object().FindInParents<Rigidbody>();
}

void DrawbridgeBehaviour::OnTriggerBegin(Collider& other) {
    if (BelongsToPlayer(other)) Lock();
}

void DrawbridgeBehaviour::Lock() {
    // Both triggers may call this, and the first call wins.
    if (std::exchange(_isLowered, true)) return;
    const Vector3 angles = EulerAngles(_body->Rotation());
    _body->SetKinematic(true);
    // Just z is cleared, so the bridge keeps its heading: angles of (0, 90, 35) become (0, 90, 0).
    _body->SetRotation(Euler({angles.x, angles.y, 0}));
}

void DeckTrigger::Describe(Description<DeckTrigger>& type) {
    type.Field("goe", &DeckTrigger::goe).Required();
}

void DeckTrigger::OnTriggerBegin(Collider& other) {
    // Without the test of goe, a missing link could equal the null found for an unrelated
    // collider, which would then pass for the deck.
    if (goe && other.Object().FindInParents<SceneObjectEntity>() == goe.Get()) OnDeckEntered();
}

void DrawbridgeOpenTrigger::Describe(Description<DrawbridgeOpenTrigger>& type) {
    type.Base<DeckTrigger>();
    type.Field("drawbridgeBehaviour", &DrawbridgeOpenTrigger::drawbridgeBehaviour).Required();
}

void DrawBridgeSoundTrigger::Describe(Description<DrawBridgeSoundTrigger>& type) {
    type.Base<DeckTrigger>();
    InjectAll(type, &DrawBridgeSoundTrigger::_sounds, &DrawBridgeSoundTrigger::_soundConfig);
}

void DrawBridgeSoundTrigger::OnDeckEntered() {
    _sounds->PlayClip(_soundConfig->bridgeOpen);
}

}  // namespace Pevrane
