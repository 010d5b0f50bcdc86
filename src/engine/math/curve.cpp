/*
 * Builds curves as keys with a slope on either side, and blends between neighbouring keys or
 * gradient stops, which the search needs in order of time.
 */
#include "engine/math/curve.h"

namespace Engine {

Curve Curve::Constant(float value) {
    return Curve({{0, value}});
}

Curve Curve::Linear(const std::vector<Vector2>& points) {
    std::vector<Key> keys;
    for (const Vector2& point : points) {
        Key key{point.x, point.y};
        // Keys that share a time would divide by zero here, so the slopes between them stay 0.
        if (!keys.empty() && key.time > keys.back().time) {
            key.slopeIn = keys.back().slopeOut = (key.value - keys.back().value) / (key.time - keys.back().time);
        }
        keys.push_back(key);
    }
    return Curve(std::move(keys));
}

Curve Curve::Smooth(const std::vector<Vector2>& points) {
    Curve curve = Linear(points);
    for (std::size_t i = 1; i + 1 < curve._keys.size(); ++i) {
        // The harmonic mean of the two slopes is small enough never to overshoot.
        Key& key = curve._keys[i];
        const float product = key.slopeIn * key.slopeOut;
        // Slopes of 1 and 3 give 1.5. At a peak, a dip or beside a flat stretch the slope is 0.
        key.slopeIn = key.slopeOut = product > 0 ? 2 * product / (key.slopeIn + key.slopeOut) : 0;
    }
    return curve;
}

float Curve::Evaluate(float time) const {
    if (_keys.empty()) return 0;
    // Finds the first key later than `time`, so the span below is above 0, and of keys that share
    // this time the last counts.
    const auto next = std::ranges::upper_bound(_keys, time, {}, &Key::time);
    if (next == _keys.begin()) return _keys.front().value;
    if (next == _keys.end()) return _keys.back().value;

    const Key &from = next[-1], &to = *next;
    const float span = to.time - from.time;
    const float t = (time - from.time) / span;
    // Adds the slopes to the eased blend. On a straight rise from 0 to 1 it undoes the easing: at
    // t = 0.25, 0.15625 + 0.09375 = 0.25.
    const float bend = t * (1 - t) * span * ((1 - t) * from.slopeOut - t * to.slopeIn);
    return Lerp(from.value, to.value, SmoothStep(0, 1, t)) + bend;
}

Color Gradient::Evaluate(float time) const {
    if (stops.empty()) return {};
    const auto next = std::ranges::upper_bound(stops, time, {}, &Stop::time);
    if (next == stops.begin()) return stops.front().color;
    if (next == stops.end()) return stops.back().color;
    return Lerp(next[-1].color, next->color, InverseLerp(next[-1].time, next->time, time));
}

}  // namespace Engine
