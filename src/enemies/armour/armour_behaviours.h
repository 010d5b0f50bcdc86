#pragma once

#include "core/entities/processors.h"

namespace Pevrane {

/// The layers are counted when Gameplay begins.
class AddArmouredComponent final : public AutoProcessor {
public:
    void OnEntityCreated(Contexts&, SceneObjectEntity& link) override { link.Entity()->AddArmoured(0); }
};

/// Makes its object a piece of armour of the ragdoll that it hangs on.
class AddArmourComponent final : public Linker {
public:
    static void Describe(Description<AddArmourComponent>& type);

    void OnEntityCreated(Contexts& contexts, SceneObjectEntity& link) override;
    void OnStart() override;

    int layer = 0;                ///< 0 is the innermost, which comes off last
    bool disableOnStart = false;  ///< hidden until an EnableOnArmourRemoval shows it
};

/// Shows or hides its object, a piece of armour or a part of the enemy, once the armour is down to so many layers.
class EnableOnArmourRemoval final : public EntityView,
                                    public IArmourLayerRemovalRequestListener,
                                    public IAnyArmourLayerRemovalRequestListener {
public:
    static void Describe(Description<EnableOnArmourRemoval>& type);

    void OnArmourLayerRemovalRequest(GameEntity& enemy) override;
    void OnAnyArmourLayerRemovalRequest(GameEntity& enemy) override;

    int layer = 0;  ///< layers left
    bool actuallyDisable = false;

private:
    void OnLinked(GameEntity& entity) override;
};

/// Turns its object when the enemy that it is or belongs to loses the last of its armour.
class SetRotationOnArmourRemoved final : public EntityView, public IAnyArmourLayerRemovalRequestListener {
public:
    static void Describe(Description<SetRotationOnArmourRemoved>& type);

    void OnAnyArmourLayerRemovalRequest(GameEntity& enemy) override;

    Vector3 targetEuler;  ///< local, in degrees

private:
    void OnLinked(GameEntity& entity) override { entity.AddAnyArmourLayerRemovalRequestListener(this); }
};

}  // namespace Pevrane
