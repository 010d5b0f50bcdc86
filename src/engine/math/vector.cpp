/*
 * Projects vectors and measures angles through Normalized, so a direction too short to normalise
 * gives zero.
 */
#include "engine/math/vector.h"

namespace Engine {

Vector3 Project(Vector3 v, Vector3 direction) {
    const Vector3 unit = Normalized(direction);
    return unit * Dot(v, unit);
}

float Angle(Vector3 a, Vector3 b) {
    a = Normalized(a);
    b = Normalized(b);
    if (a == Vector3() || b == Vector3()) return 0;
    // Near 0 and 180 degrees an arc cosine would lose precision.
    return Degrees(std::atan2(Length(Cross(a, b)), Dot(a, b)));
}

float SignedAngle(Vector3 from, Vector3 to, Vector3 axis) {
    return Dot(Cross(from, to), axis) < 0 ? -Angle(from, to) : Angle(from, to);
}

}  // namespace Engine
