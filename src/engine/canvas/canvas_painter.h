#pragma once

#include "engine/canvas/field_atlas.h"

namespace Engine {

/// How one shape is coloured. Lengths are in the graphic's own units.
struct Ink {
    Color top;
    Color bottom;
    float grow = 0;      ///< moves the edge outward
    float softness = 0;  ///< width over which the edge fades
    Vector2 offset;
    std::optional<float> hollow;  ///< leaves out what lies deeper inside the shape than this
    std::optional<float> hidden;  ///< how deep inside a box an opaque face is going to cover it
    bool additive = false;
    bool fadesFirst = false;  ///< for a shadow, which would otherwise show through a fading face and muddy it
};

/// What may change from shape to shape without a new draw call.
struct Brush {
    Matrix4 toWorld;
    Color tint;
    float greyness = 0;
};

struct CanvasClip {
    Matrix4 fromWorld;
    Rect area;
    float round = 0;

    bool operator==(const CanvasClip&) const = default;
};

/// What shapes must have in common to be drawn together.
struct PaintEffects {
    std::optional<CanvasClip> clip;
    std::optional<Rect> part;       ///< all that is shown of the graphic, in its own space
    std::optional<Vector2> sector;  ///< the same as a start and a sweep, in turns clockwise from the top
    std::optional<float> uncovered;
    DepthTest depthTest = DepthTest::Always;

    bool operator==(const PaintEffects&) const = default;
};

/// Collects the shapes that graphics paint, as quads in few batches, and draws them.
class CanvasPainter {
public:
    explicit CanvasPainter(Fonts& fonts) : _atlas(fonts) {}

    void Begin();
    /// Sectors and the uncovering start from the middle of this area.
    void SetGraphicArea(const Rect& area) { _graphicArea = area; }

    void PaintBox(const Rect& box, float round, const Ink& ink);
    /// Colours the rim of a box, fading inward over the ink's softness.
    void PaintVignette(const Rect& box, float round, const Ink& ink);
    /// A star with four hollow sides.
    void PaintSparkle(const Rect& box, const Ink& ink);
    void PaintTexture(Texture& texture, const Rect& uv, const Rect& box, float round, const Ink& ink);
    /// The ink's gradient runs over `cell`.
    void PaintGlyph(Glyph glyph, Vector2 origin, float size, const Rect& cell, const Ink& ink);
    /// In the sprite's own colours, tinted by the ink.
    void PaintSprite(const Sprite& sprite, const Rect& area, const Ink& ink);
    /// In the ink's colours alone.
    void PaintSilhouette(const Sprite& sprite, const Rect& area, const Ink& ink);

    void Draw(Gl::Device& device, const Matrix4& viewProjection);

    Brush brush;
    PaintEffects effects;

private:
    enum class Kind { Box, Field, Texture, Sparkle };

    struct Vertex {
        Vector3 position;
        Vector4 points;  ///< in the graphic's space, and from the shape's middle
        Vector2 uv;
        Vector4 color;
        Vector4 shape;  ///< half the size, the radius of the corners or a field's reach, and the kind
        Vector4 edge;   ///< the outer and the inner distance, the softness, and how much it hides what is behind
    };

    struct Quad {
        Kind kind;
        Rect shape;  ///< over which the gradient runs
        Rect drawn;
        float radius = 0;
        Rect uv;  ///< of what is drawn
        Texture* texture = nullptr;
    };

    struct Batch {
        PaintEffects effects;
        Rect graphicArea;
        Texture* texture = nullptr;
        std::size_t firstQuad = 0;
        std::size_t quads = 0;
    };

    struct Pipeline {
        Pipeline();

        Gl::Program plain;
        Gl::Program withEffects;
        Gl::Geometry geometry;
    };

    void PaintLayer(const Sprite& sprite, std::size_t index, const Rect& area, const Ink& ink);
    void PaintField(const AtlasField& field, Vector2 origin, Vector2 scale, const Rect& shape, Ink ink);
    /// Leaves out the middle of a large box where it cannot be seen, since filling pixels is most of the cost.
    void AddBox(const Rect& box, const Rect& drawn, float round, const Ink& ink);
    void Add(const Quad& quad, const Ink& ink);
    Batch& BatchFor(Texture* texture);
    Vector4 Shown(Color color) const;
    void CoverWithIndices();
    const Gl::Program& Use(const Batch& batch) const;

    FieldAtlas _atlas;
    Rect _graphicArea;
    std::vector<Vertex> _vertices;
    std::vector<std::uint32_t> _indices;
    std::vector<Batch> _batches;
    std::optional<Pipeline> _pipeline;
};

}  // namespace Engine
