#include "weapons/weapon_types.h"

#include "weapons/bullet_behaviour.h"
#include "weapons/gun_behaviours.h"
#include "weapons/gun_linkers.h"

namespace Pevrane {

void RegisterWeaponTypes(TypeRegistry& types) {
    types.Add<GunConfig, TurretConfig>();
    types.Add<AddGunComponent, AddCustomGunComponent, AddTurretGunComponent, AddGunNumberComponent>();
    types.Add<GunBehaviour, BarreledGunBehaviour, TurretBehaviour>();
    types.Add<AddBulletComponent, BulletBehaviour>();
}

}  // namespace Pevrane
