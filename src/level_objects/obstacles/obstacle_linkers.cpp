/*
 * Connects props in the scene with their entities: a linker hands the entity the nav obstacle it
 * finds above itself, and a view answers a layer request by moving physical objects.
 */
#include "level_objects/obstacles/obstacle_linkers.h"

#include "engine/navigation/nav_obstacle.h"
#include "engine/physics/collider.h"

namespace Pevrane {

void AddNavObstacleComponent::Describe(Description<AddNavObstacleComponent>& type) {
    // OnEntityCreated passes on the result of this same search unchecked.
    type.Check([](const AddNavObstacleComponent& linker) {
        if (!linker.Object().FindInParents<NavObstacle>()) throw Error("AddNavObstacleComponent finds no NavObstacle");
    });
}

void AddNavObstacleComponent::OnEntityCreated(Contexts&, SceneObjectEntity& link) {
    link.Entity()->AddNavObstacle(Object().FindInParents<NavObstacle>());
}

void ChangeLayerBehaviour::Describe(Description<ChangeLayerBehaviour>& type) {
    type.Field("layerToChange", &ChangeLayerBehaviour::layerToChange);
    type.Field("targetLayer", &ChangeLayerBehaviour::targetLayer);
}

void ChangeLayerBehaviour::OnChangeLayerRequest(GameEntity&) {
    Object().ForEachObject([this](SceneObject& object) {
        // The view's own object counts even without a collider; below it, objects without one keep
        // their layer.
        const bool isPhysical = &object == &Object() || object.Find<Collider>();
        if (isPhysical && object.GetLayer() == layerToChange) object.SetLayer(targetLayer);
    });
}

}  // namespace Pevrane
