#pragma once

#include "engine/math/vector.h"
#include "generated/engine_names.h"

namespace Pevrane {

/// The line along which a swipe acts.
struct Corridor {
    Vector3 start;
    Vector3 end;

    /// Of unit length, or zero when the ends meet.
    Vector3 Direction() const { return Normalized(end - start); }
    float Span() const { return Distance(start, end); }

    /// With both ends within `range` of `centre`. A single end that is out walks toward the other, `step` metres at a
    /// time; when both are out, each is drawn straight in.
    Corridor KeptWithin(Vector3 centre, float range, float step) const;
};

}  // namespace Pevrane
