/*
 * Puts the weapons' configs, linkers and behaviours into the registry that the caller passes, and
 * keeps no state of its own.
 */
#include "weapons/weapon_types.h"

#include "weapons/bullet_behaviour.h"
#include "weapons/gun_behaviours.h"
#include "weapons/gun_linkers.h"
#include "weapons/rocket_behaviour.h"

namespace Pevrane {

void RegisterWeaponTypes(TypeRegistry& types) {
    types.Add<GunConfig, TurretConfig, BazookaConfig>();
    types.Add<AddGunComponent, AddCustomGunComponent, AddTurretGunComponent, AddGunNumberComponent>();
    types.Add<GunBehaviour, BarreledGunBehaviour, TurretBehaviour>();
    types.Add<AddBulletComponent, BulletBehaviour>();
    // RocketBehaviour has BazookaConfig injected, which is added above.
    types.Add<AddRocketComponent, RocketBehaviour>();
}

}  // namespace Pevrane
