/*
 * Binds the grab's particle effect to the confirmed grab through two listeners. The effects must
 * be collected in OnCreate before OnEntityCreated picks one, since ShowForce and Stop both act on
 * the picked effect.
 */
#pragma once

#include "core/entities/scene_object_entity.h"
#include "engine/particles/particle_system.h"
#include "force/level/force_level_behaviour.h"

namespace Pevrane {

/// Plays the grab's effect for as long as a grab lasts.
class ForceGrabVisualizationBehaviour final : public ForceLevelBehaviour,
                                              public ISceneObjectEntity,
                                              public IAnyConfirmedGrabListener,
                                              public IAnyConfirmedGrabRemovedListener {
public:
    void OnCreate() override { InitializeForces(); }

    void OnEntityCreated(Contexts&, SceneObjectEntity& link) override {
        link.Entity()->AddAnyConfirmedGrabListener(this);
        link.Entity()->AddAnyConfirmedGrabRemovedListener(this);
        // The force level is read here and not again at each grab.
        SetCurrentForce();
    }

    void OnAnyConfirmedGrab(GameEntity&) override { ShowForce(); }
    void OnAnyConfirmedGrabRemoved(GameEntity&) override { _currentForce->Stop(); }
};

}  // namespace Pevrane
