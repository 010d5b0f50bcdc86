/*
 * Bakes static colliders into tile layers for the navigation mesh. The constructor gathers the
 * triangles, bounds and box footprints of the colliders on the chosen layers and refuses a level
 * that is too large. Bake then goes over the grid, and BakeTile voxelises what touches a tile,
 * filters out what a walker cannot stand on, keeps the clearance from edges and splits the rest
 * into floors. Pack turns each floor into bytes the tile cache can load.
 */
#include "engine/navigation/tile_baker.h"

#include <DetourAlloc.h>
#include <DetourTileCacheBuilder.h>
#include <Recast.h>

#include "engine/physics/collider.h"

namespace Engine {
namespace {

constexpr float mostTiles = 1 << 14;

// Ties what Recast allocates to its release function, so it is freed even when a later Require
// throws.
template <class T>
std::unique_ptr<T, void (*)(T*)> Own(T* made, void (*release)(T*)) {
    return {made, release};
}

void Require(bool succeeded) {
    if (!succeeded) throw Error("a tile of the navigation mesh could not be made");
}

/// How far from the world's origin it extends.
float ReachOf(const Collider& collider) {
    const Bounds bounds = collider.WorldBounds();
    return Length(bounds.Centre()) + Length(bounds.Extents());
}

std::vector<Vector3> FootprintOf(const Collider& collider) {
    const auto* box = dynamic_cast<const BoxCollider*>(&collider);
    // Only a box within about 2.6 degrees of upright, or of upside down, has a footprint. For the
    // rest the list stays empty and MarkInside skips them.
    if (!box || std::abs(box->GetTransform().Up().y) < 0.999f) return {};
    // The corners go round the rectangle in order, as the outline of a convex polygon must.
    std::vector<Vector3> corners{{-1, 0, -1}, {-1, 0, 1}, {1, 0, 1}, {1, 0, -1}};
    for (Vector3& corner : corners)
        corner = box->GetTransform().PointToWorld(box->Centre() + corner * box->Size() / 2.0f);
    return corners;
}

TileBaker::Layer Pack(const rcHeightfieldLayer& layer, int x, int z, int floor, dtTileCacheCompressor& compressor) {
    const auto byte = [](int value) { return static_cast<unsigned char>(value); };
    dtTileCacheLayerHeader header{.magic = DT_TILECACHE_MAGIC,
                                  .version = DT_TILECACHE_VERSION,
                                  .tx = x,
                                  .ty = z,
                                  .tlayer = floor,
                                  .bmin = {layer.bmin[0], layer.bmin[1], layer.bmin[2]},
                                  .bmax = {layer.bmax[0], layer.bmax[1], layer.bmax[2]},
                                  .hmin = static_cast<unsigned short>(layer.hmin),
                                  .hmax = static_cast<unsigned short>(layer.hmax),
                                  .width = byte(layer.width),
                                  .height = byte(layer.height),
                                  .minx = byte(layer.minx),
                                  .maxx = byte(layer.maxx),
                                  .miny = byte(layer.miny),
                                  .maxy = byte(layer.maxy)};
    unsigned char* bytes = nullptr;
    int size = 0;
    Require(dtStatusSucceed(
        dtBuildTileCacheLayer(&compressor, &header, layer.heights, layer.areas, layer.cons, &bytes, &size)));
    // The library allocated the bytes, so they are copied into the layer and then given back
    // through dtFree.
    TileBaker::Layer packed(bytes, bytes + size);
    dtFree(bytes);
    return packed;
}

}  // namespace

TileBaker::TileBaker(const NavSettings& settings, const std::vector<Collider*>& colliders) : _settings(settings) {
    const Collider* farthest = nullptr;
    for (const Collider* collider : colliders) {
        if (!settings.layers.Contains(collider->Object().GetLayer())) continue;
        Solid& solid = _solids.emplace_back(Solid{collider->WorldBounds(), {}, FootprintOf(*collider)});
        collider->AppendTriangles(solid.corners);
        // The first solid replaces the initial bounds, which would otherwise count as part of the
        // level.
        if (_solids.size() == 1) _bounds = solid.bounds;
        _bounds.Include(solid.bounds);
        if (!farthest || ReachOf(*collider) > ReachOf(*farthest)) farthest = collider;
    }
    // The margin keeps a level that is one flat floor from having no height.
    _bounds = _bounds.Expanded(cellHeight);
    _tileCount = glm::ceil(_bounds.Size() / (tileCells * _settings.cellSize));
    const Vector3 size = _bounds.Size();
    // Recast stores span heights in a limited number of bits, which bounds the height as well. The
    // negation also catches sizes that are not numbers, and the error names the collider that
    // reaches farthest out.
    if (!(_tileCount.x * _tileCount.z <= mostTiles && size.y < RC_SPAN_MAX_HEIGHT * cellHeight)) {
        throw ContentError(farthest->Object().Origin(),
                           "{} spreads the level over {:.0f} by {:.0f} by {:.0f} m, too far to navigate",
                           farthest->Object().Path(), size.x, size.y, size.z);
    }
}

std::vector<TileBaker::Layer> TileBaker::Bake(dtTileCacheCompressor& compressor) const {
    std::vector<Layer> layers;
    for (int z = 0; z < static_cast<int>(_tileCount.z); ++z) {
        for (int x = 0; x < static_cast<int>(_tileCount.x); ++x) BakeTile(x, z, compressor, layers);
    }
    return layers;
}

void TileBaker::BakeTile(int x, int z, dtTileCacheCompressor& compressor, std::vector<Layer>& layers) const {
    // Each tile is made with a border of its neighbours' cells, so that edges are eroded alike on both sides.
    const int clearance = static_cast<int>(std::ceil(_settings.clearance / _settings.cellSize));
    // A clearance of 0.4 m with cells of 0.2 m is 2 cells, which makes a border of 5 and adds 10
    // cells to each side's length.
    const int border = clearance + 3, cells = tileCells + 2 * border;
    const Vector3 low = _bounds.min + Vector3(x * tileCells - border, 0, z * tileCells - border) * _settings.cellSize;
    const Bounds area{low, low + Vector3(cells * _settings.cellSize, _bounds.Size().y, cells * _settings.cellSize)};
    const auto inArea = [&](const Solid& solid) { return solid.bounds.Intersects(area); };
    // Empty tiles yield no layer. This also covers a level without solids, where none_of is true.
    if (std::ranges::none_of(_solids, inArea)) return;

    rcContext context(false);
    const int headroom = CellsUp(_settings.headroom), climb = CellsUp(_settings.climb);
    const auto field = Own(rcAllocHeightfield(), rcFreeHeightField);
    Require(
        rcCreateHeightfield(&context, *field, cells, cells, &area.min.x, &area.max.x, _settings.cellSize, cellHeight));
    for (const Solid& solid : _solids) {
        if (inArea(solid)) Rasterise(solid, *field);
    }
    // This filter can make spans walkable, such as a kerb no higher than the climb, so it runs
    // before the two that only take walkability away.
    rcFilterLowHangingWalkableObstacles(&context, climb, *field);
    rcFilterLedgeSpans(&context, headroom, climb, *field);
    rcFilterWalkableLowHeightSpans(&context, headroom, *field);

    const auto open = Own(rcAllocCompactHeightfield(), rcFreeCompactHeightfield);
    Require(rcBuildCompactHeightfield(&context, headroom, climb, *field, *open));
    // Boxes are marked before the erosion, so that the clearance is kept from them too.
    for (const Solid& solid : _solids) {
        if (inArea(solid)) MarkInside(solid, *open);
    }
    Require(rcErodeWalkableArea(&context, clearance, *open));

    const auto floors = Own(rcAllocHeightfieldLayerSet(), rcFreeHeightfieldLayerSet);
    // The border is cut off again here. Surfaces above one another end up in separate layers, so a
    // bridge and the ground beneath it are two floors of the same tile.
    Require(rcBuildHeightfieldLayers(&context, *open, border, headroom, *floors));
    for (int floor = 0; floor < floors->nlayers; ++floor) {
        layers.push_back(Pack(floors->layers[floor], x, z, floor, compressor));
    }
}

void TileBaker::Rasterise(const Solid& solid, rcHeightfield& field) const {
    rcContext context(false);
    for (std::size_t i = 0; i + 2 < solid.corners.size(); i += 3) {
        const Vector3 &a = solid.corners[i], &b = solid.corners[i + 1], &c = solid.corners[i + 2];
        // The height of the unit normal is the cosine of the slope. With a limit of 45 degrees it
        // must reach 0.707: a ramp of 30 degrees has 0.866 and passes, while walls have 0 and
        // undersides are negative. A triangle without area normalises to zero and fails as well.
        const bool walkable = Normalized(Cross(b - a, c - a)).y >= std::cos(Radians(_settings.slope));
        // Triangles too steep to walk on are still drawn, because they block the way and take up
        // headroom.
        Require(rcRasterizeTriangle(&context, &a.x, &b.x, &c.x, walkable ? RC_WALKABLE_AREA : RC_NULL_AREA, field, 1));
    }
}

// Only surfaces are rasterised, which would leave a walkable room inside every tall box.
void TileBaker::MarkInside(const Solid& solid, rcCompactHeightfield& field) const {
    if (solid.footprint.empty()) return;
    rcContext context(false);
    // The range starts a cell below the box to catch the floor it stands on, and ends half the
    // headroom below its top, so the top stays walkable. With a headroom of 1.8, a box from 0 to 3
    // m is closed up to 2.1 m.
    rcMarkConvexPolyArea(&context, &solid.footprint[0].x, static_cast<int>(solid.footprint.size()),
                         solid.bounds.min.y - cellHeight, solid.bounds.max.y - _settings.headroom / 2, RC_NULL_AREA,
                         field);
}

}  // namespace Engine
