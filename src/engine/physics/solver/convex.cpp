#include "engine/physics/solver/convex.h"

namespace Engine::Physics {
namespace {

/// A gap this narrow is a touch.
constexpr float touching = 0.0002f;

bool HitsAtStart(const Sweep& sweep, const Gap& gap) {
    if (sweep.atStart != AtStart::HitIfDeepening) return sweep.atStart == AtStart::Hit;
    return Dot(gap.normal, sweep.direction) < -0.002f;
}

}  // namespace

Vector3 NearestOnSegment(Vector3 a, Vector3 b, Vector3 point) {
    const float lengthSquared = LengthSquared(b - a);
    return lengthSquared > 0 ? Lerp(a, b, Dot(point - a, b - a) / lengthSquared) : a;
}

// Along a segment the distance to a convex set falls and then rises, so halving finds its least.
Vector3 Convex::NearestOnAxis(const Capsule& probe) const {
    const Vector3 along = probe.b - probe.a;
    const auto rises = [&](Vector3 point) { return Dot(point - Nearest(point), along) >= 0; };
    if (probe.a == probe.b || rises(probe.a)) return probe.a;
    if (!rises(probe.b)) return probe.b;

    Vector3 before = probe.a;
    Vector3 after = probe.b;
    for (int halving = 0; halving < 14; ++halving) {
        const Vector3 middle = (before + after) * 0.5f;
        (rises(middle) ? after : before) = middle;
    }
    return after;
}

Gap Convex::GapTo(const Capsule& probe) const {
    const Vector3 from = NearestOnAxis(probe);
    const Vector3 nearest = Nearest(from);
    const Vector3 normal = Normalized(from - nearest);
    return {Distance(from, nearest) - _radius - probe.radius, nearest + normal * _radius, normal};
}

// Each round goes up to the plane that parts the two, which can never be too far.
std::optional<Gap> Convex::Cast(const Sweep& sweep) const {
    Gap gap = GapTo(sweep.probe);
    if (gap.distance <= touching) {
        if (!HitsAtStart(sweep, gap)) return std::nullopt;
        return Gap{0, gap.point, gap.normal};
    }

    const bool sharp = _radius + sweep.probe.radius == 0;
    float travelled = 0;
    for (int round = 0; round < 32; ++round) {
        const Vector3 normal = gap.normal;
        const float closing = -Dot(normal, sweep.direction);
        if (gap.distance - touching > closing * (sweep.length - travelled)) break;
        travelled += (gap.distance - touching / 2) / closing;
        gap = GapTo(sweep.probe.Moved(sweep.direction * travelled));
        if (gap.distance > touching) continue;

        const float distance = std::min(travelled + gap.distance / closing, sweep.length);
        // A point that all but lies on a face gives no usable direction.
        if (sharp) return Gap{distance, sweep.probe.a + sweep.direction * distance, normal};
        return Gap{distance, gap.point, gap.normal};
    }
    return std::nullopt;
}

}  // namespace Engine::Physics
