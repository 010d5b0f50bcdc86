#pragma once

#include "engine/render/gl.h"
#include "engine/render/view.h"

namespace Engine {

/// Soft bands that face the viewer, all drawn in one call: trails and debug lines.
class Ribbons {
public:
    struct Knot {
        Vector3 position;
        float width = 0;
        Color color;
    };

    Ribbons();

    /// Continues the ribbon, or starts one.
    void Add(const Knot& knot) { _knots.push_back(knot); }
    void End(Blend blend, Vector3 eye);
    /// Draws all that were ended, and forgets them.
    void Flush(Gl::Device& device, const View& view);

private:
    struct Corner {
        Vector3 position;
        float side = 0;
        Color color;  ///< premultiplied
    };

    Gl::Program _program;
    Gl::Geometry _geometry;
    std::vector<Knot> _knots;
    std::vector<Corner> _corners;
    std::vector<std::uint32_t> _indices;
};

/// A colour for `Blend::Premultiplied`, under which what adds light and what covers can share a draw call.
constexpr Color Premultiplied(Color color, bool adds) {
    return (color * color.a).WithAlpha(adds ? 0 : color.a);
}

}  // namespace Engine
