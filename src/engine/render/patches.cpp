/*
 * Reorders a mesh's triangles into compact patches and then its vertices to match. GatherInPatches
 * runs a Gatherer over each section's indices in place; the Gatherer takes one triangle after
 * another, asks Users which others touch the corners just added, and raises their scores. Once all
 * the sections have their final order, the vertices are renumbered across the whole mesh, because
 * sections may share them.
 */
#include "engine/render/patches.h"

#include <algorithm>
#include <array>
#include <limits>
#include <optional>
#include <span>
#include <utility>
#include <vector>

namespace Engine {
namespace {

/// The triangles that use each vertex.
class Users {
public:
    // Builds one flat list by counting. For the corners 0 1 2 0 2 3 the counts add up to starts of
    // 0 2 3 5 6, so vertex 2 owns entries 3 and 4, which hold the triangles 0 and 1. The extra
    // last start spares Of a special case for the last vertex.
    Users(std::span<const std::uint32_t> corners, std::size_t vertexCount) : _starts(vertexCount + 1) {
        for (const std::uint32_t vertex : corners) ++_starts[vertex + 1];
        for (std::size_t i = 1; i < _starts.size(); ++i) _starts[i] += _starts[i - 1];
        _triangles.resize(corners.size());
        std::vector<std::uint32_t> next(_starts.begin(), _starts.end() - 1);
        for (std::size_t corner = 0; corner < corners.size(); ++corner) {
            _triangles[next[corners[corner]]++] = static_cast<std::uint32_t>(corner / 3);
        }
    }

    std::span<const std::uint32_t> Of(std::uint32_t vertex) const {
        return std::span(_triangles).subspan(_starts[vertex], _starts[vertex + 1] - _starts[vertex]);
    }

private:
    std::vector<std::uint32_t> _starts;
    std::vector<std::uint32_t> _triangles;
};

/// Grows each patch from the triangles that share the most corners with it, the earliest found first, which keeps it
/// round.
class Gatherer {
public:
    Gatherer(std::span<std::uint32_t> corners, std::size_t vertexCount, int patchSize)
        : _corners(corners),
          _users(corners, vertexCount),
          _patchSize(patchSize),
          _patchOfVertex(vertexCount, 0),
          _patchOfScore(corners.size() / 3, 0),
          _score(corners.size() / 3, 0),
          _taken(corners.size() / 3, false) {}

    // Needs a patch size of at least 1, since each round must add a triangle for the loop to end.
    void Gather() {
        const std::size_t count = _taken.size();
        std::vector<std::uint32_t> order;
        order.reserve(count);
        std::size_t scan = 0;
        while (order.size() < count) {
            ++_patch;
            // This must be read before the candidates are cleared, as they still belong to the
            // last patch.
            std::optional<std::uint32_t> next = Leftover();
            for (auto& candidates : _candidates) candidates.clear();
            _heads.fill(0);
            for (int size = 0; size < _patchSize; ++size) {
                if (!next) {
                    // Nothing left touches this patch, so it ends early and can be smaller than
                    // the patch size. Only a new patch may start at an unconnected triangle.
                    if (size > 0) break;
                    while (_taken[scan]) ++scan;
                    next = static_cast<std::uint32_t>(scan);
                }
                Take(*next);
                order.push_back(*next);
                next = Best();
            }
        }
        // The triangles are copied out first, because writing them straight into the corners would
        // overwrite some that are still to be read.
        std::vector<std::uint32_t> sorted;
        sorted.reserve(_corners.size());
        for (const std::uint32_t triangle : order) {
            for (int corner = 0; corner < 3; ++corner) sorted.push_back(_corners[3 * triangle + corner]);
        }
        std::ranges::copy(sorted, _corners.begin());
    }

private:
    // Marks the triangle as taken before it looks at the users, so that it never becomes its own
    // candidate. A vertex that is already in the patch adds nothing to any score.
    void Take(std::uint32_t triangle) {
        _taken[triangle] = true;
        for (int corner = 0; corner < 3; ++corner) {
            const std::uint32_t vertex = _corners[3 * triangle + corner];
            if (std::exchange(_patchOfVertex[vertex], _patch) == _patch) continue;
            for (const std::uint32_t user : _users.Of(vertex)) {
                if (_taken[user]) continue;
                // The stamp resets a score on its first touch in a patch, which saves clearing all
                // scores for each one.
                if (std::exchange(_patchOfScore[user], _patch) != _patch) _score[user] = 0;
                // A triangle gets a new entry each time its score rises, and its old entries stay
                // where they are. One that shares two corners is in the first list and the second,
                // but only the second entry matches its score.
                _candidates[++_score[user] - 1].push_back(user);
            }
        }
    }

    // Tries the highest score first and skips entries that are taken or outdated. Scores only rise
    // within a patch, so a skipped entry never becomes valid again and the heads need not move
    // back.
    std::optional<std::uint32_t> Best() {
        for (int score = 3; score >= 1; --score) {
            std::vector<std::uint32_t>& candidates = _candidates[score - 1];
            std::size_t& head = _heads[score - 1];
            while (head < candidates.size()) {
                const std::uint32_t triangle = candidates[head++];
                if (!_taken[triangle] && _score[triangle] == score) return triangle;
            }
        }
        return std::nullopt;
    }

    /// A triangle that touched the last patch, so that the next one starts beside it.
    std::optional<std::uint32_t> Leftover() const {
        // The heads are ignored here: the last call of Best for a full patch moved one past a
        // triangle that was then not taken.
        for (const auto& candidates : _candidates) {
            for (const std::uint32_t triangle : candidates) {
                if (!_taken[triangle]) return triangle;
            }
        }
        return std::nullopt;
    }

    std::span<std::uint32_t> _corners;
    Users _users;
    int _patchSize;
    // Raised before the first patch, so that the stamps of 0 match none.
    std::uint32_t _patch = 0;
    std::vector<std::uint32_t> _patchOfVertex;
    std::vector<std::uint32_t> _patchOfScore;
    std::vector<std::uint8_t> _score;
    std::vector<bool> _taken;
    std::array<std::vector<std::uint32_t>, 3> _candidates;
    std::array<std::size_t, 3> _heads{};
};

// The indices 5 2 5 9 become 0 1 0 2, and the vertices 5, 2 and 9 move to the front in that order.
// Vertices that no index uses are dropped.
void NumberByFirstUse(Mesh& mesh) {
    constexpr std::uint32_t unused = std::numeric_limits<std::uint32_t>::max();
    std::vector<std::uint32_t> renumbered(mesh.vertices.size(), unused);
    std::vector<Vertex> vertices;
    vertices.reserve(mesh.vertices.size());
    for (std::uint32_t& index : mesh.indices) {
        if (renumbered[index] == unused) {
            renumbered[index] = static_cast<std::uint32_t>(vertices.size());
            vertices.push_back(mesh.vertices[index]);
        }
        index = renumbered[index];
    }
    mesh.vertices = std::move(vertices);
}

}  // namespace

void GatherInPatches(Mesh& mesh, int patchSize) {
    std::vector<Mesh::Section> sections = mesh.sections;
    // A mesh without sections is treated as one; only the local copy gets the entry.
    if (sections.empty()) sections.push_back({0, static_cast<int>(mesh.indices.size())});
    for (const Mesh::Section& section : sections) {
        const auto corners = std::span(mesh.indices).subspan(section.first, section.count);
        if (!corners.empty()) Gatherer(corners, mesh.vertices.size(), patchSize).Gather();
    }
    NumberByFirstUse(mesh);
}

}  // namespace Engine
