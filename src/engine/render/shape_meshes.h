#pragma once

#include "engine/render/gl.h"
#include "engine/render/mesh.h"
#include "engine/render/shape.h"

namespace Engine {

/// A shape as the vertex shader makes it: a sharp core, grown all round by the bevel. Shapes of any size thus share a
/// few meshes, and their bevels never stretch.
struct FittedShape {
    enum Outline { Square, Round, Ball, Ring, OutlineCount };
    /// A speck is a few pixels across, where a round shape needs only a few sides.
    enum Level { Fine, Coarse, Rough, Speck, LevelCount };

    /// `toWorld` holds the shape's pose and the scale of its object, which must not be zero.
    FittedShape(const Shape& shape, const Matrix4& toWorld);

    /// The least that looks right at that magnification.
    Level LevelAt(float pixelsPerMetre) const;
    /// That of a ring's tube, whose curve is far tighter than the ring's.
    Level TubeLevelAt(float pixelsPerMetre) const;
    /// The core's size and the bevel, which the rough level of an edged shape does without.
    Vector4 CoreAt(Level level) const;

    Outline outline = Square;
    Matrix4 frame;  ///< scales only to make a round shape oval
    Vector3 core;
    float bevel = 0;
    Vector3 top;  ///< the core's top face: its share of the width, of the depth, and its shift along z
};

/// The meshes that all shapes share.
class ShapeMeshes {
public:
    struct Entry {
        Gl::Geometry geometry;
        Mesh::Section all;
    };

    ShapeMeshes();

    /// `tube` counts for a ring alone, and so does `girds`: the inner half of the tube of a ring that girds another
    /// shape lies hidden in it.
    Entry& Of(FittedShape::Outline outline, FittedShape::Level level, FittedShape::Level tube, bool girds = false) {
        if (outline == FittedShape::Ring) return (girds ? _girdles : _rings)[level * FittedShape::LevelCount + tube];
        return _entries[static_cast<int>(outline) * FittedShape::LevelCount + level];
    }

private:
    std::vector<Entry> _entries;
    std::vector<Entry> _rings;
    std::vector<Entry> _girdles;  ///< the outer halves of the rings
};

}  // namespace Engine
