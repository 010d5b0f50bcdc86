#pragma once

#include "core/entities/processors.h"

namespace Pevrane {

/// Sets a flag, and clears it again when the object goes.
template <FlagSetter flag>
class LifelongFlagLinker : public FlagLinker<flag> {
public:
    void OnEntityDestroyed(Contexts&, SceneObjectEntity& link) override {
        if (const Ref<GameEntity> entity = link.Entity()) ((*entity).*flag)(false);
    }
};

class AddPlayerComponent final : public LifelongFlagLinker<&GameEntity::isPlayer> {};
class AddFriendlyComponent final : public LifelongFlagLinker<&GameEntity::isFriendly> {};

/// The level is without gravity for as long as the object exists.
class AddNoGravityComponent final : public LifelongFlagLinker<&GameEntity::isNoGravity> {
public:
    void OnEntityCreated(Contexts& contexts, SceneObjectEntity& link) override;
};

class AddColliderComponent final : public Linker {
public:
    void OnEntityCreated(Contexts&, SceneObjectEntity& link) override;
};

/// Adds nothing when its object has no body.
class AddRigidBodyComponent final : public Linker {
public:
    void OnEntityCreated(Contexts&, SceneObjectEntity& link) override;
};

}  // namespace Pevrane
