#pragma once

#include "core/entities/processors.h"
#include "force/level/force_level_behaviour.h"

namespace Pevrane {

/// Marks where a held object floats: one anchor at a time, for as long as its object lives.
class AddHoldPositionComponent final : public AutoProcessor {
public:
    void OnEntityCreated(Contexts& contexts, SceneObjectEntity& link) override;
    void OnEntityDestroyed(Contexts& contexts, SceneObjectEntity& link) override;
};

class AddHoldVisualizationComponent final : public FlagProcessor<&GameEntity::isHoldVisualization> {};

/// Plays the hold's effect for as long as a hold lasts.
class ForceHoldVisualizationBehaviour final : public ForceLevelBehaviour,
                                              public ISceneObjectEntity,
                                              public IAnyHoldForceListener,
                                              public IAnyHoldForceRemovedListener {
public:
    void OnCreate() override { InitializeForces(); }
    void OnEntityCreated(Contexts&, SceneObjectEntity& link) override;

    void OnAnyHoldForce(GameEntity&) override { ShowForce(); }
    void OnAnyHoldForceRemoved(GameEntity&) override;
};

}  // namespace Pevrane
