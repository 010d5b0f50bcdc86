#include "force/swipe/corridor.h"

namespace Pevrane {

Corridor Corridor::KeptWithin(Vector3 centre, float range, float step) const {
    const auto isOut = [&](Vector3 point) { return LengthSquared(point - centre) > range * range; };
    const auto drawnIn = [&](Vector3 point) { return centre + Normalized(point - centre) * range; };
    const auto walkedIn = [&](Vector3 point, Vector3 otherEnd) {
        const Vector3 way = Normalized(otherEnd - point);
        for (float walked = 0; walked < Span(); walked += step) {
            if (!isOut(point + way * walked)) return point + way * walked;
        }
        return otherEnd;
    };

    if (isOut(start) && isOut(end)) return {drawnIn(start), drawnIn(end)};
    return {walkedIn(start, end), walkedIn(end, start)};
}

}  // namespace Pevrane
