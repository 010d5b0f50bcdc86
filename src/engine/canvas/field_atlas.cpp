/*
 * Turns glyph outlines and sprite layers into distance fields and packs them into one
 * single-channel texture. Of looks a shape up and, when it is new, fills a Grid with distances in
 * texels, which Store writes to the texture as bytes. Once a shape does not fit, the atlas counts
 * as full and gives empty fields for new shapes until BeginFrame empties it.
 */
#include "engine/canvas/field_atlas.h"

namespace Engine {
namespace {

constexpr int atlasSize = 2048;
constexpr float reachInTexels = 14;
constexpr float texelsPerEm = 60;
constexpr float texelsPerSprite = 104;

}  // namespace

/// Distances in texels, over some bounds and the reach around them.
class FieldAtlas::Grid {
public:
    // Leaves the reach and one more texel free on each side: bounds 1 em wide at 60 texels per em
    // make 60 + 2 * 15 = 90 texels.
    Grid(const Rect& bounds, float texelsPerUnit)
        : scale(texelsPerUnit),
          corner(bounds.min - (reachInTexels + 1) / scale),
          size(glm::ceil(bounds.Size() * scale + 2 * (reachInTexels + 1))),
          distances(size.x * size.y) {}

    void Sample(const SpriteLayer& layer) {
        for (int y = 0; y < size.y; ++y) {
            for (int x = 0; x < size.x; ++x) At(x, y) = layer.Distance(corner + (Vector2(x, y) + 0.5f) / scale) * scale;
        }
    }

    // Keeps squared distances until the end, so that the root is taken once per texel. Texels that
    // no edge comes near keep the full reach, and subtracting bolder moves the edge outwards.
    void Trace(const GlyphContours& contours) {
        const float bolder = contours.bolder * scale;
        const float reach = reachInTexels + bolder;
        std::ranges::fill(distances, reach * reach);
        std::vector<int> crossings(distances.size());
        for (const GlyphEdge& edge : contours.edges) {
            // The half texel puts the centres of texels at whole coordinates, which Approach and
            // Cross count on.
            const Vector2 from = (edge.from - corner) * scale - 0.5f;
            const Vector2 to = (edge.to - corner) * scale - 0.5f;
            Approach(from, to, reach);
            Cross(from, to, crossings);
        }
        // Runs on from row to row without a reset, since closed contours cross each row as often
        // upwards as downwards and so end it at 0.
        int winding = 0;
        for (std::size_t i = 0; i < distances.size(); ++i) {
            winding += crossings[i];
            distances[i] = std::sqrt(distances[i]) * (winding == 0 ? 1.0f : -1.0f) - bolder;
        }
    }

    // Members are initialised in this order, and the later ones are computed from the earlier, so
    // they must not be rearranged.
    float scale;
    Vector2 corner;
    glm::ivec2 size;
    std::vector<float> distances;

private:
    float& At(int x, int y) { return distances[y * size.x + x]; }

    /// Lowers the squared distances near an edge.
    void Approach(Vector2 from, Vector2 to, float reach) {
        const glm::ivec2 low = glm::max(glm::ivec2(glm::min(from, to) - reach), 0);
        const glm::ivec2 high = glm::min(glm::ivec2(glm::max(from, to) + reach) + 1, size);
        for (int y = low.y; y < high.y; ++y) {
            float* row = &At(0, y);
            for (int x = low.x; x < high.x; ++x) row[x] = std::min(row[x], SquaredDistanceToEdge({x, y}, from, to));
        }
    }

    /// Notes where each row passes the edge, and which way the edge runs.
    void Cross(Vector2 from, Vector2 to, std::vector<int>& crossings) const {
        // The upper end is left out, so a corner shared by two edges counts once: an edge from y =
        // 1.2 to 3 marks row 2, and row 3 belongs to the next. Level edges mark nothing and never
        // reach the division by their height.
        for (float y = std::ceil(std::min(from.y, to.y)); y < std::max(from.y, to.y); ++y) {
            const float x = std::ceil(Lerp(from.x, to.x, InverseLerp(from.y, to.y, y)));
            crossings[static_cast<int>(y) * size.x + static_cast<int>(x)] += to.y > from.y ? 1 : -1;
        }
    }
};

void FieldAtlas::BeginFrame() {
    // _full starts out true, so the first call creates the texture. Clearing the maps ends the
    // life of the references that Of has returned.
    if (!std::exchange(_full, false)) return;
    _glyphs.clear();
    _layers.clear();
    _pen = {};
    _shelfHeight = 0;
    _texture.repeats = false;
    _texture.mipmaps = false;
    _texture.SetPicture(Picture::Blank(atlasSize, atlasSize, 1));
}

const AtlasField& FieldAtlas::Of(Glyph glyph) {
    // The entry is made before the shape, so a glyph without edges, such as a space, is remembered
    // as empty and not traced again. References into a map survive later insertions.
    const auto [entry, isNew] = _glyphs.try_emplace(glyph);
    if (!isNew) return entry->second;
    const GlyphContours contours = _fonts.ContoursOf(glyph);
    if (contours.edges.empty()) return entry->second;

    Rect bounds{contours.edges[0].to, contours.edges[0].to};
    for (const GlyphEdge& edge : contours.edges) {
        bounds = {glm::min(bounds.min, edge.to - contours.bolder), glm::max(bounds.max, edge.to + contours.bolder)};
    }
    Grid grid(bounds, texelsPerEm);
    grid.Trace(contours);
    return entry->second = Store(grid);
}

const AtlasField& FieldAtlas::Of(const Sprite& sprite, std::size_t layer) {
    const auto [entry, isNew] = _layers.try_emplace({sprite.GetLifetime().Key(), layer});
    if (!isNew) return entry->second;
    const SpriteLayer& drawn = sprite.Layers()[layer];
    // The sprite's size sets a common scale for its layers unless a layer is larger: in a sprite 2
    // units wide the scale is 52, and a layer of 0.5 gets 26 texels plus the margin.
    const Vector2 span = glm::max(sprite.size, drawn.bounds.Size());
    Grid grid(drawn.bounds, texelsPerSprite / std::max(span.x, span.y));
    grid.Sample(drawn);
    return entry->second = Store(grid);
}

AtlasField FieldAtlas::Store(const Grid& grid) {
    // Starts a new shelf under the tallest shape of the last one: with the pen at (2000, 0), a
    // shelf height of 90 and a grid 60 wide, it moves to (0, 90).
    if (_pen.x + grid.size.x > atlasSize) _pen = {0, _pen.y + std::exchange(_shelfHeight, 0)};
    _full |= _pen.y + grid.size.y > atlasSize;
    if (_full) return {};

    std::vector<std::uint8_t> bytes;
    bytes.reserve(grid.distances.size());
    for (const float distance : grid.distances) {
        // Puts the edge at the middle of the byte's range and the inside above it: 7 texels
        // outside give 0.5 - 7 / 28 = 0.25, stored as 64. Beyond the reach the value stays at 0 or
        // 255.
        bytes.push_back(static_cast<std::uint8_t>(std::lround(255 * Clamp01(0.5f - distance / (2 * reachInTexels)))));
    }
    _texture.Update(_pen.x, _pen.y, grid.size.x, grid.size.y, bytes);

    const Rect uv{Vector2(_pen) / float{atlasSize}, Vector2(_pen + grid.size) / float{atlasSize}};
    _pen.x += grid.size.x;
    _shelfHeight = std::max(_shelfHeight, grid.size.y);
    // The extent comes from the size in whole texels, not from the bounds, so that it matches uv
    // exactly.
    return {uv, {grid.corner, grid.corner + Vector2(grid.size) / grid.scale}, reachInTexels / grid.scale};
}

}  // namespace Engine
