/*
 * Registers the guns' settings with their bounds, and picks the configuration that applies to a
 * gun. The turret and bazooka descriptions start from GunConfig's, so they take its fields and
 * bounds along.
 */
#include "weapons/gun_config.h"

#include "generated/contexts.h"

namespace Pevrane {

void GunConfig::Describe(Description<GunConfig>& type) {
    type.Field("shootIntervalMinMax", &GunConfig::shootIntervalMinMax).AtLeast(0);
    type.Field("initialShootDelay", &GunConfig::initialShootDelay).AtLeast(0);
    type.Field("shootDelay", &GunConfig::shootDelay).AtLeast(0);
    // Required because prewarming and ShootAtPlayer dereference it without a test.
    type.Field("bulletTemplate", &GunConfig::bulletTemplate).Required();
    type.Field("bulletPrewarmCount", &GunConfig::bulletPrewarmCount).AtLeast(0);
    type.Field("bulletSpeed", &GunConfig::bulletSpeed).AtLeast(0);
    // The full width of the cone: 180 allows 90 degrees to either side.
    type.Field("aimSpread", &GunConfig::aimSpread).Range(0, 180);
    type.Field("bulletTimeout", &GunConfig::bulletTimeout).AtLeast(0);
}

void TurretConfig::Describe(Description<TurretConfig>& type) {
    type.Base<GunConfig>();
    type.Field("grabIntervalMinMax", &TurretConfig::grabIntervalMinMax).AtLeast(0);
    type.Field("grabBulletSpeed", &TurretConfig::grabBulletSpeed).AtLeast(0);
    type.Field("grabAmmoCount", &TurretConfig::grabAmmoCount).AtLeast(0);
    type.Field("grabBulletTemplate", &TurretConfig::grabBulletTemplate).Required();
}

void BazookaConfig::Describe(Description<BazookaConfig>& type) {
    type.Base<GunConfig>();
    // Has no lower bound: a negative value spins the rocket the other way.
    type.Field("rocketTorque", &BazookaConfig::rocketTorque);
    type.Field("rocketSpiralRadius", &BazookaConfig::rocketSpiralRadius).AtLeast(0);
    type.Field("rocketSpiralSpeed", &BazookaConfig::rocketSpiralSpeed).AtLeast(0);
    type.Field("explosionRadius", &BazookaConfig::explosionRadius).AtLeast(0);
    type.Field("explosionDamage", &BazookaConfig::explosionDamage).AtLeast(0);
    type.Field("explosionForce", &BazookaConfig::explosionForce).AtLeast(0);
}

// Looks at the custom gun only; a gun that has just a turret configuration gets `standard`. The
// result is a reference to the chosen record, not a copy.
const GunConfig& ConfigOfGun(const GameEntity& gun, const GunConfig& standard) {
    return gun.hasCustomGun() ? *gun.customGun().config : standard;
}

}  // namespace Pevrane
