#pragma once

#include "engine/physics/solver/pose.h"
#include "engine/scene/transform.h"

namespace Engine::Physics {

/// Spreads what physics steps do to a transform's local pose over the frames between them. A position or a rotation
/// that is set during a frame stays as it is set.
class Smoothing {
public:
    /// Puts the true pose back and remembers it.
    void BeginStep(Transform& transform);
    /// A move longer than `longestMove` is shown as the jump that it is.
    void Show(Transform& transform, float fraction, float longestMove);

    void SkipPosition(const Transform& transform) { _from.position = _to.position = transform.LocalPosition(); }
    void SkipRotation(const Transform& transform) { _from.rotation = _to.rotation = transform.LocalRotation(); }

private:
    enum class State { Still, Stepping, Between };

    void SkipWhatWasSet(const Transform& transform);

    State _state = State::Still;
    Pose _from;
    Pose _to;
    Pose _drawn;
};

}  // namespace Engine::Physics
