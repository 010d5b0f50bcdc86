/*
 * Turns the signed distances of a Flesh into triangles in two passes. Net first measures the flesh
 * at the points of a grid wider than its bounds, then lays a quad across those edges of the grid
 * whose ends differ in sign. Quads ask for their corners by cell, and a map lets neighbours share
 * them. Crossings are found from the stored distances, so the first pass has to be complete before
 * the second begins.
 */
#include "engine/render/figures/surface_nets.h"

namespace Engine {
namespace {

using Index = glm::ivec3;

constexpr Index steps[] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};

class Net {
public:
    // Four extra points leave at least one and a half cells free on either side: a width of 1 with
    // cells of 0.25 takes 8 points, which span 1.75.
    Net(Mesh& mesh, const Flesh& flesh, float cell)
        : _mesh(mesh),
          _flesh(flesh),
          _cell(cell),
          _size(Index(glm::ceil(flesh.GetBounds().Size() / cell)) + 4),
          _origin(flesh.GetBounds().Centre() - Vector3(_size - 1) * (cell / 2)),
          _distances(static_cast<std::size_t>(_size.x) * _size.y * _size.z) {}

    void Weave() {
        for (int z = 0; z < _size.z; ++z) {
            for (int y = 0; y < _size.y; ++y) MeasureRow(y, z);
        }
        for (int z = 1; z + 1 < _size.z; ++z) {
            for (int y = 1; y + 1 < _size.y; ++y) {
                for (int x = 1; x + 1 < _size.x; ++x) CrossEdgesAt({x, y, z});
            }
        }
    }

private:
    std::size_t Offset(Index at) const { return (static_cast<std::size_t>(at.z) * _size.y + at.y) * _size.x + at.x; }
    Vector3 PointAt(Index at) const { return _origin + Vector3(at) * _cell; }
    float DistanceAt(Index at) const { return _distances[Offset(at)]; }

    /// Far from the skin only the sign matters, so one measurement serves a run of points.
    void MeasureRow(int y, int z) {
        for (int x = 0; x < _size.x;) {
            const float distance = _flesh.DistanceTo(PointAt({x, y, z}));
            // A distance of 1 with cells of 0.125 gives a run of 7 - 1 = 6. Copied values thus
            // stay over two cells from the skin, where no crossing is interpolated from them. The
            // lower limit of 1 keeps the loop moving.
            const int run = std::clamp(static_cast<int>(0.9f * std::abs(distance) / _cell) - 1, 1, _size.x - x);
            std::fill_n(&_distances[Offset({x, y, z})], run, distance);
            x += run;
        }
    }

    void CrossEdgesAt(Index at) {
        const bool inside = DistanceAt(at) < 0;
        for (int axis = 0; axis < 3; ++axis) {
            if (inside == (DistanceAt(at + steps[axis]) < 0)) continue;
            const Index u = steps[(axis + 1) % 3];
            const Index v = steps[(axis + 2) % 3];
            // These four cells share the edge. In this order the quad faces along the axis, which
            // is outward if the edge starts inside.
            std::array corners{VertexIn(at - u - v), VertexIn(at - v), VertexIn(at), VertexIn(at - u)};
            if (!inside) std::ranges::reverse(corners);
            AddQuad(corners);
        }
    }

    void AddQuad(std::array<std::uint32_t, 4> corners) {
        const auto diagonal = [&](int from) {
            return Distance(_mesh.vertices[corners[from]].position, _mesh.vertices[corners[from + 2]].position);
        };
        // Rotating by one keeps the winding and makes the shorter diagonal the one that both
        // triangles share.
        if (diagonal(1) < diagonal(0)) std::ranges::rotate(corners, corners.begin() + 1);
        for (const int corner : {0, 1, 2, 0, 2, 3}) _mesh.indices.push_back(corners[corner]);
    }

    std::uint32_t VertexIn(Index cell) {
        // The size before the push is the index of the new vertex, counted with what the mesh
        // already held.
        const auto [entry, isNew] = _vertexOfCell.try_emplace(Offset(cell), _mesh.vertices.size());
        if (isNew) _mesh.vertices.push_back(OnSkin(MeanCrossing(cell)));
        return entry->second;
    }

    Vector3 MeanCrossing(Index cell) const {
        Vector4 sum(0);
        for (int corner = 0; corner < 8; ++corner) {
            const Index from = cell + Index(corner & 1, corner >> 1 & 1, corner >> 2);
            for (int axis = 0; axis < 3; ++axis) {
                if (corner >> axis & 1) continue;
                const Index to = from + steps[axis];
                const float a = DistanceAt(from);
                const float b = DistanceAt(to);
                // With a = -0.1 and b = 0.3 the crossing lies at 0.25 of the edge. Differing signs
                // keep a - b from being 0, and w counts the crossings for the mean.
                if ((a < 0) != (b < 0)) sum += Vector4(LerpUnclamped(PointAt(from), PointAt(to), a / (a - b)), 1);
            }
        }
        return Vector3(sum) / sum.w;
    }

    /// The mean of the crossings lies under a curved skin, which would leave a coarse mesh thin and lumpy.
    Vertex OnSkin(Vector3 near) const {
        Vertex vertex;
        vertex.position = near;
        for (int round = 0; round < 2; ++round) {
            vertex.normal = NormalAt(vertex.position);
            vertex.position -= vertex.normal * _flesh.DistanceTo(vertex.position);
        }
        return vertex;
    }

    Vector3 NormalAt(Vector3 point) const {
        Vector3 slope;
        for (int axis = 0; axis < 3; ++axis) {
            const Vector3 nudge = Vector3(steps[axis]) * (_cell / 4);
            slope[axis] = _flesh.DistanceTo(point + nudge) - _flesh.DistanceTo(point - nudge);
        }
        return Normalized(slope / _cell);
    }

    Mesh& _mesh;
    const Flesh& _flesh;
    float _cell;
    // The constructor computes the origin and the number of distances from the size, so it must
    // stay declared before them.
    Index _size;
    Vector3 _origin;
    std::vector<float> _distances;
    std::unordered_map<std::size_t, std::uint32_t> _vertexOfCell;
};

}  // namespace

void AddSkin(Mesh& mesh, const Flesh& flesh, float cell) {
    Net(mesh, flesh, cell).Weave();
}

}  // namespace Engine
