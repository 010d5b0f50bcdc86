#pragma once

#include "engine/assets/record.h"
#include "engine/math/curve.h"
#include "engine/math/layer.h"
#include "engine/math/vector.h"
#include "generated/engine_names.h"

namespace Pevrane {

struct SumoConfig {
    static void Describe(Description<SumoConfig>& type);

    int hitResistance = 0;   ///< hits that kill it
    float speed = 0;         ///< metres per second
    LayerMask getUpLayers;   ///< what it can get up from
    float lyingTime = 0.5f;  ///< seconds between coming to rest and getting up
    float getUpTime = 0.5f;  ///< seconds
    float swipeDamage = 0;   ///< health
    float grabDamage = 0;    ///< health
};

struct BossesConfig {
    static void Describe(Description<BossesConfig>& type);

    bool immediateWin = false;        ///< a boss's defeat ends the level
    bool bulletForcedDamage = false;  ///< bullets hurt it even while it is immune
    float swipeDamage = 0;            ///< health
    float deflectBulletDamage = 0;    ///< health, for each bullet
    Curve throwObstacleDamage;        ///< health, by the cubic metres of the thrown object's bounding box
};

struct TurretsConfig {
    static void Describe(Description<TurretsConfig>& type);

    float breakForce = 0;   ///< newtons that tear the head off
    float breakTorque = 0;  ///< newton metres that tear the head off
    float aimSpeed = 0;
    Vector2 aimStrength{0};
    float aimAssistStrength = 0;
    float aimAssistRadius = 0;  ///< metres
    float aimAssistRange = 0;   ///< metres
    LayerMask aimAssistEnemyLayers;
    float aimAssistHeightOffset = 0;  ///< metres
    float stunAfterSwipeTime = 0;     ///< seconds
    float swipeDamage = 0;            ///< health
};

/// How enemies notice the player, fight and die.
class EnemyConfig final : public Record {
public:
    static void Describe(Description<EnemyConfig>& type);

    bool isCorpseSwipeable = false;
    float aggroDistance = 0;         ///< metres within which an awake enemy attacks
    bool isGroupAggro = false;       ///< provoking one enemy of a sleeping group rouses them all
    float shooterSightDistance = 0;  ///< metres
    bool canShooterMove = false;     ///< a shooter with an agent walks round what blocks its sight
    LayerMask shooterSightOcclusionLayer;
    Vector2 enemySpeedRange{0};      ///< the slowest and the fastest runner, in metres per second
    float destinationOffset = 0;     ///< metres in front of the player that runners make for
    float punchDistanceSqr = 0;      ///< square metres
    float punchDuration = 0;         ///< seconds from the wind-up to the blow
    float obstacleKillSpeedSqr = 0;  ///< the squared speed above which a flying object kills
    float groundDistanceToDie = 0;   ///< metres of air under an enemy that make it fall to its death
    float enemyGravity = 0;          ///< metres per second at which one without an agent sinks to the ground
    LayerMask enemyGroundLayer;
    float removedArmourForce = 0;  ///< newton seconds on each piece that flies off
    SumoConfig sumo;
    BossesConfig bosses;
    TurretsConfig turrets;
};

}  // namespace Pevrane
