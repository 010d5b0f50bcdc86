#pragma once

#include "engine/assets/record.h"
#include "engine/math/vector.h"
#include "generated/engine_names.h"

namespace Pevrane {

/// Tunes the frenzy: a blast round the player whose charge, from 0 to 1, grows with time and with kills.
class FrenzyConfig final : public Record {
public:
    static void Describe(Description<FrenzyConfig>& type);

    /// Metres.
    float RangeAt(float charge) const { return Lerp(attackRange.x, attackRange.y, charge); }
    float StrengthAt(float charge) const { return Lerp(attackStrength.x, attackStrength.y, charge); }

    float overTimeSpeed = 0;   ///< charge per second of play
    float frenzyForEnemy = 0;  ///< charge per kill
    Vector2 attackRange;       ///< metres, without charge and with all of it
    /// The same for newtons on a prop, for one step. Each bone of a ragdoll gets a fifth of it as an impulse.
    Vector2 attackStrength;
    float delayBetweenFrenzies = 1;  ///< seconds
    Vector3 playerPositionOffset;    ///< lifts the line of sight off the player's feet, and off an enemy's
    Vector3 pushDirectionOffset;     ///< its y is the rise, in metres, over the distance from the player

    bool tapInput = false;  ///< quick taps on the play area set it off
    int tapCount = 2;
    float maxTimeBetweenTaps = 1;     ///< seconds
    float maxSqrDragWhenTaps = 0.2f;  ///< the square of the joystick deflection above which a tap is a drag

    bool buttonInput = false;  ///< the button is shown
    /// The sum of the pointer's squared moves in pixels, over the screen density, above which a press is a drag.
    float maxButtonSqrDistance = 0.5f;
};

}  // namespace Pevrane
