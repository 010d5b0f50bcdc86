#include "force/swipe/corridor.h"

namespace Pevrane {
namespace {

struct Reach {
    bool Holds(Vector3 point) const { return LengthSquared(point - centre) <= range * range; }
    Vector3 OnRim(Vector3 point) const { return centre + Normalized(point - centre) * range; }

    /// A line that only grazes the range can be stepped over it, so the walk ends at `last` at the latest.
    Vector3 GetPointInRangeAlongLine(Vector3 first, Vector3 last, float step) const {
        const Vector3 way = Normalized(last - first);
        for (float walked = 0; walked < Distance(first, last); walked += step) {
            if (Holds(first + way * walked)) return first + way * walked;
        }
        return last;
    }

    Vector3 centre;
    float range = 0;
};

}  // namespace

Corridor Corridor::KeptWithin(Vector3 centre, float range, float step) const {
    const Reach reach{centre, range};
    if (!reach.Holds(start) && !reach.Holds(end)) return {reach.OnRim(start), reach.OnRim(end)};
    return {reach.GetPointInRangeAlongLine(start, end, step), reach.GetPointInRangeAlongLine(end, start, step)};
}

}  // namespace Pevrane
