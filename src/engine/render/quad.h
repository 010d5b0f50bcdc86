#pragma once

#include "engine/render/gl.h"

namespace Engine {

inline constexpr std::size_t quadIndexCount = 6;

/// A square from -1 to 1, as a vec2 at location 0.
inline Gl::Geometry MakeQuad() {
    Gl::Geometry quad({sizeof(Vector2), {{2}}});
    quad.SetVertices(std::array<Vector2, 4>{{{-1, -1}, {-1, 1}, {1, 1}, {1, -1}}});
    quad.SetIndices(std::array<std::uint32_t, quadIndexCount>{0, 1, 2, 0, 2, 3});
    return quad;
}

}  // namespace Engine
