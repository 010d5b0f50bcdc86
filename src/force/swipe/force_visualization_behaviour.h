#pragma once

#include "core/entities/scene_object_entity.h"
#include "force/level/force_level_behaviour.h"

namespace Pevrane {

class ForceSwipeConfig;

/// Carries the swipe's effect down the corridor, facing the way it goes. An effect is made for a radius of one metre.
class ForceVisualizationBehaviour final : public ForceLevelBehaviour, public ISceneObjectEntity, public ISpawnListener {
public:
    static void Describe(Description<ForceVisualizationBehaviour>& type);

    void OnCreate() override { InitializeForces(); }
    void OnEntityCreated(Contexts& contexts, SceneObjectEntity& link) override;
    void OnSpawn(GameEntity& entity) override;

private:
    void SetCurrentForceWithScale();

    Contexts* _contexts = nullptr;
    const ForceSwipeConfig* _config = nullptr;
};

}  // namespace Pevrane
