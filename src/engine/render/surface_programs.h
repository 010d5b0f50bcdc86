#pragma once

#include "engine/render/batches.h"

namespace Engine {

/// The variants of the shader that draws models, each compiled when it is first needed.
class SurfacePrograms {
public:
    /// `LitAtVertices` works the light out at the vertices, and only the shadow at each pixel: for what is small on the
    /// picture or coarse, whose light hardly changes across a triangle.
    enum class Output { Depth, Color, TexturedColor, LitAtVertices };
    enum Unit { TextureUnit, ShadowUnit, BoneUnit };

    /// Puts the program in use. One that is not `shadowed` takes no shadows, for what lies beyond the shadow map.
    const Gl::Program& Use(Deformation deformation, Output output, bool shadowed = true);

private:
    std::array<std::array<std::array<std::optional<Gl::Program>, 2>, 4>, 3> _programs;
};

}  // namespace Engine
