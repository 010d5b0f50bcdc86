#pragma once

#include <optional>
#include <span>

#include "engine/assets/record.h"

namespace Engine {

/// One stroke of a sprite, in the sprite's units from its middle, with y up. It is exactly one of the six kinds.
struct SpriteShape {
    static void Describe(Description<SpriteShape>& type);

    std::optional<Vector4> box;     ///< x, y, width, height
    std::optional<Vector3> circle;  ///< x, y, radius
    std::vector<Vector2> polygon;
    std::vector<Vector2> line;
    std::vector<float> arc;   ///< x, y, radius, from, to; degrees clockwise from the top
    std::vector<float> star;  ///< x, y, outer radius, inner radius, points

    float round = 0;   ///< radius of a box's corners; a polygon or a star grows by it
    float width = 10;  ///< of a line or an arc
    /// Starts a new layer. A shape without a colour joins the layer before it, or is cut out of it.
    std::optional<Color> color;
    std::optional<Color> colorBelow;
    bool cut = false;
};

/// Shapes that are drawn as one, in one colour or gradient.
struct SpriteLayer {
    /// From a point to the nearest edge; negative inside.
    float Distance(Vector2 point) const;

    /// Whether it is a single box, which needs no distance field.
    bool IsBox() const { return shapes.size() == 1 && shapes[0].box; }

    std::vector<SpriteShape> shapes;  ///< boxes, polygons and lines, to which the other kinds have been reduced
    Rect bounds;
    Color top;
    Color bottom;
    bool isInner = false;  ///< lies within an earlier layer, and so adds nothing to the silhouette
};

float SquaredDistanceToEdge(Vector2 point, Vector2 from, Vector2 to);

/// An icon or a frame made of vector shapes, which is sharp at any size.
class Sprite final : public Record {
public:
    static void Describe(Description<Sprite>& type);

    std::span<const SpriteLayer> Layers() const { return _layers; }
    /// Where a rectangle of the drawing comes to lie when the sprite is shown in an area.
    Rect Fit(const Rect& part, const Rect& area) const;
    /// Canvas units for each of the sprite's, in that area.
    float ScaleIn(const Rect& area) const;

    Vector2 size{100, 100};
    /// Above 0 the sprite is sliced: a rim this wide keeps its size and the middle stretches over the area. Otherwise
    /// it keeps its proportions.
    float border = 0;

private:
    void OnLoaded(AssetLibrary&) override;

    std::vector<SpriteShape> _shapes;
    std::vector<SpriteLayer> _layers;
};

}  // namespace Engine
