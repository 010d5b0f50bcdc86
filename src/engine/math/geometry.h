#pragma once

#include <optional>

#include "engine/math/vector.h"

namespace Engine {

struct Ray {
    Vector3 origin;
    Vector3 direction = Axis::forward;  ///< of unit length

    Vector3 At(float distance) const { return origin + direction * distance; }
    /// How far along the ray it meets a plane; nothing when it runs beside it or away from it.
    std::optional<float> DistanceToPlane(Vector3 point, Vector3 normal) const;
};

/// A box along the axes.
struct Bounds {
    Vector3 min;
    Vector3 max;

    static Bounds Around(Vector3 centre, Vector3 size) { return {centre - size * 0.5f, centre + size * 0.5f}; }

    Vector3 Centre() const { return (min + max) * 0.5f; }
    Vector3 Size() const { return max - min; }
    Vector3 Extents() const { return Size() * 0.5f; }
    Vector3 ClosestPoint(Vector3 point) const { return glm::clamp(point, min, max); }
    bool Contains(Vector3 point) const { return ClosestPoint(point) == point; }
    bool Intersects(const Bounds& other) const {
        return glm::all(glm::lessThanEqual(min, other.max)) && glm::all(glm::lessThanEqual(other.min, max));
    }

    void Include(Vector3 point) { Include(Bounds{point, point}); }
    void Include(const Bounds& other) {
        min = glm::min(min, other.min);
        max = glm::max(max, other.max);
    }
    Bounds Expanded(float margin) const { return {min - margin, max + margin}; }
    /// The smallest box along the axes that holds this one after the transformation.
    Bounds Transformed(const Matrix4& matrix) const;
    bool operator==(const Bounds&) const = default;
};

/// A rectangle, with y up.
struct Rect {
    Vector2 min;
    Vector2 max;

    Vector2 Centre() const { return (min + max) * 0.5f; }
    Vector2 Size() const { return max - min; }
    bool Contains(Vector2 point) const { return glm::clamp(point, min, max) == point; }
    bool operator==(const Rect&) const = default;
};

}  // namespace Engine
