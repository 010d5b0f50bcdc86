#pragma once

#include "engine/render/figures/flesh.h"

namespace Engine {

/// Adds a closed skin over the flesh to the mesh: a vertex in each cell of a grid that the skin passes through, and
/// two triangles across each edge of the grid that it cuts.
void AddSkin(Mesh& mesh, const Flesh& flesh, float cell);

}  // namespace Engine
