#pragma once

#include "engine/animation/parameter.h"
#include "engine/scene/transform.h"
#include "generated/engine_names.h"

namespace Pevrane {

inline constexpr ParameterId speedParameter{"Speed"};

/// The trigger for a push along `direction`, as seen by somebody with these two axes.
inline ParameterId PushTrigger(Vector3 direction, Vector3 right, Vector3 forward, float sidewaysDot) {
    const float sideways = Dot(direction, right);
    if (sideways > sidewaysDot) return "PushRight";
    if (sideways < -sidewaysDot) return "PushLeft";
    return Dot(direction, forward) > 0 ? "PushForward" : "PushBack";
}

/// Measures the speed of something that is carried and has no velocity of its own. The reading changes gradually, so a
/// jump hardly shows.
class Pace {
public:
    /// Metres per second. Call it in every frame.
    float Measure(const Transform& transform, float seconds) {
        constexpr float acceleration = 20;
        const float moved = Distance(std::exchange(_position, transform.Position()), transform.Position());
        if (seconds > 0) _speed = MoveTowards(_speed, moved / seconds, acceleration * seconds);
        return _speed;
    }

private:
    Vector3 _position;
    float _speed = 0;
};

}  // namespace Pevrane
