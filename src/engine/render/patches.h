#pragma once

#include "engine/render/mesh.h"

namespace Engine {

/// Triangles in a patch of a skin: those whose corners a software renderer shades in one go, about a thousand corners.
constexpr int patchSize = 341;

/// Puts the triangles of each section in runs of `patchSize` that lie together and share as many corners as they can,
/// and numbers the vertices in the order in which they are first used. A software renderer shades a vertex again in
/// each run that uses it, so a round patch shades fewer than a thin strip does; and a patch out of sight can be left
/// out.
void GatherInPatches(Mesh& mesh, int patchSize);

}  // namespace Engine
