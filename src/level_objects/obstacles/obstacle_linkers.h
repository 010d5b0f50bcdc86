#pragma once

#include "core/entities/processors.h"

namespace Pevrane {

class AddObstacleComponent final : public FlagLinker<&GameEntity::isObstacle> {};
/// For a prop that stands fast until the force takes it.
class AddKinematicObstacleComponent final : public FlagLinker<&GameEntity::isKinematicObstacle> {};

class AddNavObstacleComponent final : public Linker {
public:
    static void Describe(Description<AddNavObstacleComponent>& type);

    void OnEntityCreated(Contexts&, SceneObjectEntity& link) override;
};

/// Moves its body and the colliders below it from one layer to another when the force takes hold of them.
class ChangeLayerBehaviour final : public EntityView, public IChangeLayerRequestListener {
public:
    static void Describe(Description<ChangeLayerBehaviour>& type);

    void OnChangeLayerRequest(GameEntity&) override;

    Layer layerToChange;  ///< objects on other layers are left alone
    Layer targetLayer;

private:
    void OnLinked(GameEntity& entity) override { entity.AddChangeLayerRequestListener(this); }
};

}  // namespace Pevrane
