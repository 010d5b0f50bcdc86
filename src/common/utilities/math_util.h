#pragma once

#include "engine/math/vector.h"
#include "generated/engine_names.h"

namespace Pevrane::Common {

namespace MathUtil {

/// Anticlockwise from the x axis.
inline Vector2 Vector2FromAngle(float degrees) {
    return {std::cos(Radians(degrees)), std::sin(Radians(degrees))};
}

}  // namespace MathUtil

namespace Splines {

/// For numbers and vectors.
template <class T>
T QuadraticBezier(const T& p0, const T& p1, const T& p2, float t) {
    return LerpUnclamped(LerpUnclamped(p0, p1, t), LerpUnclamped(p1, p2, t), t);
}

}  // namespace Splines

}  // namespace Pevrane::Common
