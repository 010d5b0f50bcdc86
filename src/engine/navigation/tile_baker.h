#pragma once

#include "engine/navigation/nav_settings.h"

struct dtTileCacheCompressor;
struct rcCompactHeightfield;
struct rcHeightfield;

namespace Engine {

class Collider;

/// Turns colliders into square tiles of walkable cells, one layer for each floor that lies above another.
class TileBaker {
public:
    static constexpr int tileCells = 48;
    static constexpr float cellHeight = 0.1f;  ///< metres

    using Layer = std::vector<unsigned char>;

    /// Throws when the colliders spread too far.
    TileBaker(const NavSettings& settings, const std::vector<Collider*>& colliders);

    /// The low corner of the first tile.
    Vector3 Origin() const { return _bounds.min; }
    std::vector<Layer> Bake(dtTileCacheCompressor& compressor) const;

private:
    struct Solid {
        Bounds bounds;
        std::vector<Vector3> corners;    ///< three for each triangle
        std::vector<Vector3> footprint;  ///< of an upright box, else empty
    };

    void BakeTile(int x, int z, dtTileCacheCompressor& compressor, std::vector<Layer>& layers) const;
    void Rasterise(const Solid& solid, rcHeightfield& field) const;
    void MarkInside(const Solid& solid, rcCompactHeightfield& field) const;
    static int CellsUp(float metres) { return static_cast<int>(std::lround(metres / cellHeight)); }

    const NavSettings& _settings;
    std::vector<Solid> _solids;
    Bounds _bounds;
    Vector3 _tileCount;  ///< along x and z
};

}  // namespace Engine
