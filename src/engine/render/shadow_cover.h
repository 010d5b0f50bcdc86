#pragma once

#include <array>

#include "engine/math/geometry.h"

namespace Engine {

/// Where the casters lie in the sun's view, on a coarse grid that keeps for each cell the depth of the one nearest the
/// sun. A surface under none of them, or nearer the sun than all of those above it, is in full light and needs no taps
/// of the shadow map, which on a software renderer cost more than all the rest of its shading.
class ShadowCover {
public:
    /// Cells along each side of the shadow map.
    static constexpr int side = 64;

    /// Where something lies in the shadow map's space, from -1 to 1 across it and in depth away from the sun.
    struct Extent {
        Vector2 min;
        Vector2 max;
        float nearest = 0;
        float farthest = 0;
    };

    void Reset(const Matrix4& sunViewProjection);
    Extent ExtentOf(const Bounds& box, const Matrix4& toWorld) const;

    void AddCaster(const Extent& extent);
    /// Whether a caster lies over some of it, nearer the sun than its farthest part. It may err toward yes.
    bool MayShade(const Extent& extent) const;

private:
    /// Calls `each(std::size_t)` with the index of each cell under it.
    template <class Each>
    void ForEachCell(const Extent& extent, Each each) const;

    Matrix4 _sunViewProjection{1};
    std::array<float, side * side> _nearest{};
};

}  // namespace Engine
