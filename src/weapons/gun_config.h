#pragma once

#include "engine/scene/scene.h"
#include "generated/engine_names.h"

class GameEntity;

namespace Pevrane {

/// How a gun fires. The one in the game's configuration serves every gun that has none of its own.
class GunConfig : public Record {
public:
    static void Describe(Description<GunConfig>& type);

    Vector2 shootIntervalMinMax{0};  ///< the shortest and the longest time between two shots, in seconds
    float initialShootDelay = 0;     ///< seconds from the owner's turning aggressive to the first shot
    float shootDelay = 0;            ///< seconds from a shot's signal to the bullet's leaving the barrel
    Ref<Template> bulletTemplate;
    int bulletPrewarmCount = 0;
    float bulletSpeed = 0;    ///< metres per second
    float aimSpread = 0;      ///< degrees; its effect shrinks with the distance to the player
    float bulletTimeout = 0;  ///< seconds for which a spent bullet lies about
};

/// Adds how a turret fires while the player holds it.
class TurretConfig final : public GunConfig {
public:
    static void Describe(Description<TurretConfig>& type);

    Vector2 grabIntervalMinMax{0};  ///< seconds
    float grabBulletSpeed = 0;      ///< metres per second
    int grabAmmoCount = 0;
    Ref<Template> grabBulletTemplate;
};

/// A gun that fires rockets. The one in the game's configuration flies and blows up every rocket, whichever bazooka
/// fired it.
class BazookaConfig final : public GunConfig {
public:
    static void Describe(Description<BazookaConfig>& type);

    float rocketTorque = 0;        ///< radians per second about the line of flight
    float rocketSpiralRadius = 0;  ///< metres from the line of flight that the visible rocket drifts out to
    float rocketSpiralSpeed = 0;   ///< per second: how fast it drifts there
    float explosionRadius = 0;     ///< metres
    float explosionDamage = 0;     ///< health taken for each collider of a body in reach
    float explosionForce = 0;      ///< an impulse, for each collider of a body in reach
};

/// The gun's own configuration, or else `standard`.
const GunConfig& ConfigOfGun(const GameEntity& gun, const GunConfig& standard);

}  // namespace Pevrane
