#pragma once

#include "engine/canvas/fonts.h"
#include "engine/canvas/sprite.h"
#include "engine/render/texture.h"

namespace Engine {

/// A shape's place in the atlas. Lengths are in the shape's own units: ems, or those of its sprite.
struct AtlasField {
    Rect uv;
    Rect extent;      ///< what the texels cover; empty when there is nothing to draw
    float reach = 0;  ///< how far from the edge it can tell the distance
};

/// Holds glyphs and sprite layers as distances to their edges, from which a shader draws them sharply at any size,
/// grown into outlines or softened into shadows. Each is made when it is first drawn.
class FieldAtlas {
public:
    explicit FieldAtlas(Fonts& fonts) : _fonts(fonts) {}

    /// Starts afresh if the last frame filled the atlas.
    void BeginFrame();
    const AtlasField& Of(Glyph glyph);
    const AtlasField& Of(const Sprite& sprite, std::size_t layer);
    Texture& GetTexture() { return _texture; }

private:
    class Grid;

    AtlasField Store(const Grid& grid);

    Fonts& _fonts;
    Texture _texture;
    std::map<Glyph, AtlasField> _glyphs;
    std::map<std::pair<std::uint64_t, std::size_t>, AtlasField> _layers;
    glm::ivec2 _pen;
    int _shelfHeight = 0;
    bool _full = true;
};

}  // namespace Engine
