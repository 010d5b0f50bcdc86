#include "engine/render/patches.h"

#include "support/scene_test.h"

namespace Engine {
namespace {

/// A flat grid of `across` by `down` squares, numbered and joined row by row as a scan makes them.
Mesh Grid(int across, int down) {
    Mesh mesh;
    for (int y = 0; y <= down; ++y) {
        for (int x = 0; x <= across; ++x) mesh.vertices.push_back({.position = {x, y, 0}});
    }
    const auto at = [&](int x, int y) { return static_cast<std::uint32_t>(y * (across + 1) + x); };
    for (int y = 0; y < down; ++y) {
        for (int x = 0; x < across; ++x) {
            for (const std::uint32_t corner :
                 {at(x, y), at(x + 1, y), at(x + 1, y + 1), at(x, y), at(x + 1, y + 1), at(x, y + 1)}) {
                mesh.indices.push_back(corner);
            }
        }
    }
    return mesh;
}

/// Each triangle by the places of its corners, starting from the least, which keeps its winding.
std::multiset<std::array<float, 9>> TrianglesOf(const Mesh& mesh) {
    std::multiset<std::array<float, 9>> triangles;
    for (std::size_t i = 0; i < mesh.indices.size(); i += 3) {
        std::array<Vector3, 3> corners;
        for (int j = 0; j < 3; ++j) corners[j] = mesh.vertices[mesh.indices[i + j]].position;
        const auto least = std::ranges::min_element(
            corners, [](Vector3 a, Vector3 b) { return std::tie(a.x, a.y, a.z) < std::tie(b.x, b.y, b.z); });
        std::ranges::rotate(corners, least);
        triangles.insert({corners[0].x, corners[0].y, corners[0].z, corners[1].x, corners[1].y, corners[1].z,
                          corners[2].x, corners[2].y, corners[2].z});
    }
    return triangles;
}

/// The most vertices that a run of `patchSize` triangles uses.
std::size_t MostCornersOfARun(const Mesh& mesh, const Mesh::Section& section) {
    std::size_t most = 0;
    for (int first = section.first; first < section.first + section.count; first += 3 * patchSize) {
        const int end = std::min(first + 3 * patchSize, section.first + section.count);
        most = std::max(most, std::set(mesh.indices.begin() + first, mesh.indices.begin() + end).size());
    }
    return most;
}

TEST(PatchesTest, RunsOfTrianglesShareTheirCornersAndKeepTheirSections) {
    // A strip of a scan shares its corners with the rows before and after it, a patch mostly within itself.
    Mesh mesh = Grid(300, 30);
    const int half = static_cast<int>(mesh.indices.size()) / 2;
    mesh.sections = {{0, half, 0}, {half, half, 1}};
    const auto triangles = TrianglesOf(mesh);
    EXPECT_GT(MostCornersOfARun(mesh, mesh.sections[0]), patchSize);

    GatherInPatches(mesh, patchSize);
    EXPECT_EQ(TrianglesOf(mesh), triangles);
    for (const Mesh::Section& section : mesh.sections) EXPECT_LT(MostCornersOfARun(mesh, section), 0.7 * patchSize);
    // The first section still holds the first half of the grid, and vertices are numbered as they are first used.
    for (int i = 0; i < half; ++i) EXPECT_LE(mesh.vertices[mesh.indices[i]].position.y, 15.0f);
    std::uint32_t next = 0;
    for (const std::uint32_t index : mesh.indices) {
        ASSERT_LE(index, next);
        if (index == next) ++next;
    }
    EXPECT_EQ(next, mesh.vertices.size());
}

}  // namespace
}  // namespace Engine
