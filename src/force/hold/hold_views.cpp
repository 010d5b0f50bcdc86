/*
 * Publishes the transform at which held things float, and ties the hold's effect to the hold
 * force: SetCurrentForce picks the effect, and the listeners play and stop it.
 */
#include "force/hold/hold_views.h"

#include "engine/particles/particle_system.h"

namespace Pevrane {

void AddHoldPositionComponent::OnEntityCreated(Contexts& contexts, SceneObjectEntity& link) {
    contexts.input.SetHoldPosition(&link.GetTransform());
}

void AddHoldPositionComponent::OnEntityDestroyed(Contexts& contexts, SceneObjectEntity& link) {
    // The position is withdrawn only if it is still this object's, so an anchor that has since
    // taken over is not lost.
    if (contexts.input.hasHoldPosition() && contexts.input.holdPosition().value == &link.GetTransform()) {
        contexts.input.RemoveHoldPosition();
    }
}

void ForceHoldVisualizationBehaviour::OnEntityCreated(Contexts&, SceneObjectEntity& link) {
    link.Entity()->AddAnyHoldForceListener(this);
    link.Entity()->AddAnyHoldForceRemovedListener(this);
    SetCurrentForce();
}

void ForceHoldVisualizationBehaviour::OnAnyHoldForceRemoved(GameEntity&) {
    _currentForce->Stop();
}

}  // namespace Pevrane
