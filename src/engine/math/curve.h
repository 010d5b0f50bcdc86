#pragma once

#include <span>
#include <vector>

#include "engine/math/color.h"

namespace Engine {

/// A number that changes over time, smoothly through its keys and level beyond the first and the last.
class Curve {
public:
    struct Key {
        float time = 0;
        float value = 0;
        float slopeIn = 0;
        float slopeOut = 0;
    };

    Curve() = default;
    /// The keys must be in order of time.
    explicit Curve(std::vector<Key> keys) : _keys(std::move(keys)) {}

    static Curve Constant(float value);
    /// Straight lines through (time, value) points.
    static Curve Linear(const std::vector<Vector2>& points);
    /// A smooth line through (time, value) points that never overshoots them.
    static Curve Smooth(const std::vector<Vector2>& points);

    /// 0 for a curve without keys.
    float Evaluate(float time) const;
    std::span<const Key> Keys() const { return _keys; }
    bool IsEmpty() const { return _keys.empty(); }

private:
    std::vector<Key> _keys;
};

/// A colour that changes over time, evenly between its stops. White when it has none.
struct Gradient {
    struct Stop {
        float time = 0;
        Color color;
    };

    Color Evaluate(float time) const;

    std::vector<Stop> stops;
};

}  // namespace Engine
