#pragma once

#include "engine/assets/record.h"
#include "engine/math/curve.h"
#include "engine/math/layer.h"
#include "generated/engine_names.h"

namespace Pevrane {

struct ReviveConfig {
    static void Describe(Description<ReviveConfig>& type);

    int maxUsesPerLevel = 0;
    bool frenzyAfterRevive = false;  ///< has no effect: a revive always fills the frenzy
    float immuneTime = 0;            ///< seconds
};

struct AutoMovementConfig {
    static void Describe(Description<AutoMovementConfig>& type);

    bool isAutoMovement = false;        ///< the player rides the level's path; otherwise the finger drags the player
    float hitStopDuration = 0;          ///< seconds that a hit stops the player
    float enemyBehindStopDuration = 0;  ///< seconds that the player waits for an aggressive enemy behind
    float reviveMovementDelay = 0;      ///< seconds from a revive to moving on
    /// What the player's walk shoves aside, so that the fallen do not heap up under the view.
    LayerMask sweptLayers;
    float sweepDistance = 0;  ///< metres ahead of the player
    float sweepRadius = 0;    ///< metres to either side of its way
    float sweepSpeed = 0;     ///< metres per second aside
};

class PlayerConfig final : public Record {
public:
    static void Describe(Description<PlayerConfig>& type);

    bool IsAutoMovement() const { return autoMovementConfig.isAutoMovement; }

    bool isPlayerImmortal = false;
    bool hasHealth = false;  ///< without it, the first hit or bullet kills
    int health = 0;
    Curve healthRestoreAcceleration;  ///< health per second, over the seconds since the last damage
    int maxHitsToPerfect = 0;
    ReviveConfig revive;
    LayerMask playerDetectionLayers;  ///< where doors look for the player
    float characterSpeed = 0;         ///< metres per second, in free movement
    float playerGravity = 0;          ///< metres per second of falling, in free movement
    AutoMovementConfig autoMovementConfig;
};

}  // namespace Pevrane
