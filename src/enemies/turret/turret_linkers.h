#pragma once

#include "core/entities/processors.h"
#include "engine/physics/rigidbody.h"

namespace Pevrane {

class AddTurretComponent final : public FlagProcessor<&GameEntity::isTurret> {};

/// Names the turret's head, which a hold carries once it has come off.
class AddTurretHeadComponent final : public Linker {
public:
    static void Describe(Description<AddTurretHeadComponent>& type);

    void OnEntityCreated(Contexts&, SceneObjectEntity& link) override { link.Entity()->AddTurretHead(head); }

    Ref<Rigidbody> head;
};

}  // namespace Pevrane
