#pragma once

#include "engine/assets/record.h"
#include "engine/math/vector.h"
#include "generated/engine_names.h"

namespace Engine {
class Template;
}

namespace Pevrane {

/// Tunes the hold: a turret's head, torn off by a grab, floats beside the hands and fires for the player until it is
/// thrown. A push lasts one physics step, so an acceleration of 50 adds one metre per second.
class ForceHoldConfig final : public Record {
public:
    static void Describe(Description<ForceHoldConfig>& type);

    float attractionSpeed = 0;     ///< metres per second at which a held object flies to the anchor
    float minHoldSqrDistance = 0;  ///< square metres from the anchor within which it has arrived
    float pushAcceleration = 0;    ///< of the throw, in metres per second squared
    Ref<Template> forceHoldVisualizationTemplate;
    Vector2 handsRotationMaxAngles{0};  ///< degrees that the hands roll and tilt at the joystick's full deflection
    float handsRotationSpeed = 0;       ///< the share of the way that the hands turn in a second
    /// Only lifting the finger throws. Otherwise a swipe, an empty magazine, the frenzy or the object's death does.
    bool holdAtInput = false;
};

}  // namespace Pevrane
