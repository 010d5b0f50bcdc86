/*
 * Ties each tuning value for enemies to the name it is described under, and gives many of the
 * numbers a lower bound. The three smaller functions describe the parts that EnemyConfig holds as
 * its fields sumo, bosses and turrets. A name is a string apart from its member, so renaming the
 * member alone leaves the described name as it was.
 */
#include "core/combat/enemy_config.h"

namespace Pevrane {

void SumoConfig::Describe(Description<SumoConfig>& type) {
    // Zero is out of range here, though it is the struct's default, while the other numbers below
    // may be zero.
    type.Field("hitResistance", &SumoConfig::hitResistance).Above(0);
    type.Field("speed", &SumoConfig::speed).AtLeast(0);
    type.Field("getUpLayers", &SumoConfig::getUpLayers);
    type.Field("lyingTime", &SumoConfig::lyingTime).AtLeast(0);
    type.Field("getUpTime", &SumoConfig::getUpTime).AtLeast(0);
    type.Field("swipeDamage", &SumoConfig::swipeDamage).AtLeast(0);
    type.Field("grabDamage", &SumoConfig::grabDamage).AtLeast(0);
}

void BossesConfig::Describe(Description<BossesConfig>& type) {
    type.Field("immediateWin", &BossesConfig::immediateWin);
    type.Field("bulletForcedDamage", &BossesConfig::bulletForcedDamage);
    type.Field("swipeDamage", &BossesConfig::swipeDamage).AtLeast(0);
    type.Field("deflectBulletDamage", &BossesConfig::deflectBulletDamage).AtLeast(0);
    // A curve over the object's volume rather than one number, so it carries no lower bound.
    type.Field("throwObstacleDamage", &BossesConfig::throwObstacleDamage);
}

void TurretsConfig::Describe(Description<TurretsConfig>& type) {
    type.Field("breakForce", &TurretsConfig::breakForce).AtLeast(0);
    type.Field("breakTorque", &TurretsConfig::breakTorque).AtLeast(0);
    type.Field("aimSpeed", &TurretsConfig::aimSpeed).AtLeast(0);
    type.Field("aimStrength", &TurretsConfig::aimStrength);
    type.Field("aimAssistStrength", &TurretsConfig::aimAssistStrength).AtLeast(0);
    type.Field("aimAssistRadius", &TurretsConfig::aimAssistRadius).AtLeast(0);
    type.Field("aimAssistRange", &TurretsConfig::aimAssistRange).AtLeast(0);
    type.Field("aimAssistEnemyLayers", &TurretsConfig::aimAssistEnemyLayers);
    // Left without a bound, so an offset below zero can be given too.
    type.Field("aimAssistHeightOffset", &TurretsConfig::aimAssistHeightOffset);
    type.Field("stunAfterSwipeTime", &TurretsConfig::stunAfterSwipeTime).AtLeast(0);
    type.Field("swipeDamage", &TurretsConfig::swipeDamage).AtLeast(0);
}

void EnemyConfig::Describe(Description<EnemyConfig>& type) {
    type.Field("isCorpseSwipeable", &EnemyConfig::isCorpseSwipeable);
    type.Field("aggroDistance", &EnemyConfig::aggroDistance).AtLeast(0);
    type.Field("isGroupAggro", &EnemyConfig::isGroupAggro);
    type.Field("shooterSightDistance", &EnemyConfig::shooterSightDistance).AtLeast(0);
    type.Field("canShooterMove", &EnemyConfig::canShooterMove);
    type.Field("shooterSightOcclusionLayer", &EnemyConfig::shooterSightOcclusionLayer);
    // Nothing here checks that the first speed is no greater than the second.
    type.Field("enemySpeedRange", &EnemyConfig::enemySpeedRange);
    type.Field("destinationOffset", &EnemyConfig::destinationOffset);
    // Compared squared, so the number to enter is the square of the reach: 2 metres is written as
    // 4.
    type.Field("punchDistanceSqr", &EnemyConfig::punchDistanceSqr).AtLeast(0);
    type.Field("punchDuration", &EnemyConfig::punchDuration).AtLeast(0);
    // Also a square: a threshold of 5 metres per second is written as 25.
    type.Field("obstacleKillSpeedSqr", &EnemyConfig::obstacleKillSpeedSqr).AtLeast(0);
    type.Field("groundDistanceToDie", &EnemyConfig::groundDistanceToDie).AtLeast(0);
    type.Field("enemyGravity", &EnemyConfig::enemyGravity).AtLeast(0);
    type.Field("enemyGroundLayer", &EnemyConfig::enemyGroundLayer);
    type.Field("removedArmourForce", &EnemyConfig::removedArmourForce).AtLeast(0);
    type.Field("sumo", &EnemyConfig::sumo);
    type.Field("bosses", &EnemyConfig::bosses);
    type.Field("turrets", &EnemyConfig::turrets);
}

}  // namespace Pevrane
