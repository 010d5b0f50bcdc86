#pragma once

#include "engine/render/renderer.h"

namespace Engine {

/// A ribbon along the way its object has lately come. Disabling it forgets that way.
class TrailRenderer final : public Renderer {
public:
    static void Describe(Description<TrailRenderer>& type);

    void OnLateFrame() override;
    void OnDisable() override;
    void Submit(DrawList& list) override;

    /// Call it after a jump, or the ribbon spans it.
    void Clear() { _points.clear(); }

    float time = 0.3f;                                        ///< scaled seconds that a point lasts
    float width = 0.1f;                                       ///< metres
    Curve widthOverLength = Curve::Linear({{0, 1}, {1, 0}});  ///< a factor, from the object to the tail's end
    Gradient colorOverLength;
    float spacing = 0.1f;  ///< least metres between points
    bool emitting = true;

private:
    struct Point {
        Vector3 position;
        float time = 0;
    };

    std::vector<Point> _points;  ///< the oldest first
};

}  // namespace Engine
