#pragma once

#include "core/entities/processors.h"
#include "weapons/gun_config.h"

namespace Pevrane {

class AddGunComponent final : public FlagProcessor<&GameEntity::isGun> {};
class AddBulletComponent final : public FlagProcessor<&GameEntity::isBullet> {};

/// Makes its object a gun with a configuration of its own.
class AddCustomGunComponent final : public Linker {
public:
    static void Describe(Description<AddCustomGunComponent>& type);

    void OnEntityCreated(Contexts&, SceneObjectEntity& link) override;

    Ref<GunConfig> gunconfig;
};

/// A turret's gun must also be a plain or a custom gun, or its first shot never comes.
class AddTurretGunComponent final : public Linker {
public:
    static void Describe(Description<AddTurretGunComponent>& type);

    void OnEntityCreated(Contexts&, SceneObjectEntity& link) override { link.Entity()->AddTurretGun(gunconfig); }

    Ref<TurretConfig> gunconfig;
};

class AddGunNumberComponent final : public Linker {
public:
    static void Describe(Description<AddGunNumberComponent>& type);

    void OnEntityCreated(Contexts&, SceneObjectEntity& link) override { link.Entity()->AddGunNumber(gunNumber); }

    int gunNumber = 0;  ///< 1 is the right hand
};

}  // namespace Pevrane
