/*
 * Answers cheaply whether a box may lie in shadow. ExtentOf projects boxes into the sun's view,
 * AddCaster lowers the depths of the cells under them, and MayShade compares against those depths,
 * so it knows only the casters added since Reset.
 */
#include "engine/render/shadow_cover.h"

#include <limits>

namespace Engine {
namespace {

constexpr float nothing = std::numeric_limits<float>::infinity();

/// The cells from the one under `from` to the one under `to`, or none when they lie wholly beside the grid.
std::pair<glm::ivec2, glm::ivec2> CellsUnder(Vector2 from, Vector2 to) {
    constexpr float side = ShadowCover::side;
    const auto cell = [&](Vector2 at) {
        // With 64 cells, 0 falls in cell 32 and 1 in 64, which is cut to 63 for the last cell. An
        // extent wholly past the right edge runs from 64 to 63, so the loops visit nothing.
        return glm::ivec2(glm::floor(glm::clamp((at + 1.0f) * side / 2.0f, -1.0f, side)));
    };
    return {glm::max(cell(from), 0), glm::min(cell(to), ShadowCover::side - 1)};
}

}  // namespace

void ShadowCover::Reset(const Matrix4& sunViewProjection) {
    _sunViewProjection = sunViewProjection;
    // Must come before the first caster: the array starts at zero, which would read as a caster at
    // that depth in each cell.
    _nearest.fill(nothing);
}

ShadowCover::Extent ShadowCover::ExtentOf(const Bounds& box, const Matrix4& toWorld) const {
    const Bounds inMap = box.Transformed(_sunViewProjection * toWorld);
    return {Vector2(inMap.min), Vector2(inMap.max), inMap.min.z, inMap.max.z};
}

template <class Each>
void ShadowCover::ForEachCell(const Extent& extent, Each each) const {
    const auto [first, last] = CellsUnder(extent.min, extent.max);
    for (int y = first.y; y <= last.y; ++y) {
        for (int x = first.x; x <= last.x; ++x) each(static_cast<std::size_t>(y * side + x));
    }
}

void ShadowCover::AddCaster(const Extent& extent) {
    ForEachCell(extent, [&](std::size_t cell) { _nearest[cell] = std::min(_nearest[cell], extent.nearest); });
}

bool ShadowCover::MayShade(const Extent& extent) const {
    bool shaded = false;
    ForEachCell(extent, [&](std::size_t cell) { shaded = shaded || _nearest[cell] < extent.farthest; });
    return shaded;
}

}  // namespace Engine
