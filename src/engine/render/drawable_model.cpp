/*
 * Turns a model into what is drawn: a list of placed pieces from its shapes, and up to three
 * levels of mesh in GL buffers. The constructor's order matters. All pieces must be in the list
 * before holders are sought, since the search keeps pointers and indices into it, and the joints
 * must exist before the levels, which measure each joint's reach and cut a skin into patches.
 * Pieces and mesh vertices widen the same bounds.
 */
#include "engine/render/drawable_model.h"

#include "engine/render/patches.h"

namespace Engine {
namespace {

// Gives the component count and offset of each field, and must change together with Vertex. The
// bone indices are the one field stored as bytes.
Gl::Layout VertexLayout() {
    return {sizeof(Vertex),
            {{3, offsetof(Vertex, position)},
             {3, offsetof(Vertex, normal)},
             {2, offsetof(Vertex, uv)},
             {4, offsetof(Vertex, color)},
             {4, offsetof(Vertex, bones), Gl::Attribute::Byte},
             {4, offsetof(Vertex, weights)}}};
}

/// Points on the outside of a piece, in the model's space: the corners of an edged one, and the rims of a round one.
std::vector<Vector3> OutlineOf(const DrawableModel::Piece& piece) {
    const Vector3 half = piece.shape.size / 2.0f;
    // A wedge counts as edged and gives all eight corners of its box, so its outline may reach
    // further than the wedge itself.
    const bool round = piece.shape.kind != ShapeKind::Box && piece.shape.kind != ShapeKind::Wedge;
    std::vector<Vector3> points;
    for (int i = 0; i < 16; ++i) {
        const float y = i % 2 == 0 ? -half.y : half.y;
        const float angle = Radians(45.0f * static_cast<float>(i / 2));
        const Vector3 local = round ? Vector3(std::cos(angle) * half.x, y, std::sin(angle) * half.z)
                                    : Vector3(i & 2 ? half.x : -half.x, y, i & 4 ? half.z : -half.z);
        // An edged piece has its eight corners after eight steps; a round one needs all sixteen,
        // for eight angles on two rims.
        if (round || i < 8) points.push_back(Vector3(piece.pose * Vector4(local, 1)));
    }
    return points;
}

/// Points around the inner half of a ring's tube, in the model's space: its rims, and the corners beside them nearer
/// the axis.
std::vector<Vector3> InnerHalfOf(const DrawableModel::Piece& piece) {
    // For a ring of size (1, 0.2, 1) the tube's radius is min(0.25, 0.1) = 0.1, so the points lie
    // 0.4 and 0.3 from the axis, at heights of -0.1 and 0.1.
    const Vector3 half = piece.shape.size / 2.0f;
    const float tube = std::min(half.x / 2, half.y);
    std::vector<Vector3> points;
    for (int i = 0; i < 32; ++i) {
        const float angle = Radians(45.0f * static_cast<float>(i / 4));
        const float inward = i % 4 < 2 ? tube : 2 * tube;
        const Vector3 local(std::cos(angle) * (half.x - inward), i % 2 == 0 ? -tube : tube,
                            std::sin(angle) * (half.z - inward));
        points.push_back(Vector3(piece.pose * Vector4(local, 1)));
    }
    return points;
}

/// How far a point of the holder's space lies outside it, by its rounded edges; null for a shape too awkward to hold.
std::optional<float> Outside(const Shape& holder, Vector3 point) {
    if (holder.taper != 1) return std::nullopt;
    const Vector3 half = holder.size / 2.0f;
    // The bevel is held to the smallest half size, or the inner box that it rounds would have a
    // negative size.
    const float bevel = std::min({holder.bevel, half.x, half.y, half.z});
    if (holder.kind == ShapeKind::Box) {
        // With a half size of 0.5 and a bevel of 0.1, a point at x = 0.6 gives 0.6 - 0.4 - 0.1 =
        // 0.1. Points in the inner box all give -bevel, so a result of 0 or less tells that a
        // point is inside, but not how deep.
        return Length(glm::max(glm::abs(point) - (half - bevel), Vector3(0))) - bevel;
    }
    if (holder.kind != ShapeKind::Cylinder || half.x != half.z) return std::nullopt;
    const float radial = std::max(Length(Vector2(point.x, point.z)) - (half.x - bevel), 0.0f);
    return Length(Vector2(radial, std::max(std::abs(point.y) - (half.y - bevel), 0.0f))) - bevel;
}

// The volume of the box around the shape, which is enough to rank pieces by size.
float Volume(const Shape& shape) {
    return shape.size.x * shape.size.y * shape.size.z;
}

}  // namespace

DrawableModel::DrawableModel(const Model& model, AssetLibrary& assets) {
    for (const Shape& shape : model.shapes) AddPieces(shape);
    FindHolders();
    for (const Bone& bone : model.Bones()) joints.push_back({bone.name, glm::inverse(bone.bindPose)});
    // MeshAt takes the detail as an index into the levels, so they are added in this order.
    for (const Detail detail : {Detail::Fine, Detail::Coarse, Detail::Rough}) AddLevel(model.BuildMesh(detail, assets));
}

void DrawableModel::AddPieces(const Shape& shape) {
    const glm::ivec3 repeat = shape.repeat;
    // The spokes run fastest, then x, y and z. With a repeat of (2, 3, 1) and 4 around, i = 13 is
    // cell 3, which is (1, 1, 0), on spoke 1; the sum of 3 is odd, so it takes the alternate
    // colour.
    for (int i = 0; i < repeat.x * repeat.y * repeat.z * shape.around; ++i) {
        const int cellIndex = i / shape.around;
        const glm::ivec3 cell(cellIndex % repeat.x, cellIndex / repeat.x % repeat.y, cellIndex / repeat.x / repeat.y);
        const int spoke = i % shape.around;
        Shape copy = shape;
        if (shape.alternate && (cell.x + cell.y + cell.z + spoke) % 2 == 1) copy.color = *shape.alternate;

        const Quaternion about =
            AngleAxis(360.0f * static_cast<float>(spoke) / static_cast<float>(shape.around), Axis::up);
        // The grid's offset is added before the turn, so each spoke carries the whole grid around
        // the model's up axis.
        const Vector3 at = about * (shape.at + Vector3(cell) * shape.step);
        const Quaternion turn = about * shape.turn;
        AddPiece(copy, at, turn);
        // Every shape is symmetrical in x, so the mirrored turn is all it takes.
        if (shape.mirror) AddPiece(copy, {-at.x, at.y, at.z}, {turn.w, turn.x, -turn.y, -turn.z});
    }
}

void DrawableModel::AddPiece(const Shape& shape, Vector3 at, Quaternion turn) {
    pieces.push_back({shape, Compose(at, turn, Vector3(1))});
    Include(Bounds::Around({}, shape.size).Transformed(pieces.back().pose));
}

// A holder is held by none, so that nothing lies out of a shadow that is itself left out.
void DrawableModel::FindHolders() {
    std::vector<Piece*> biggestFirst;
    for (Piece& piece : pieces) biggestFirst.push_back(&piece);
    // Biggest first, so a piece is only measured against holders at least as big as itself. The
    // stable sort keeps pieces of equal volume in the model's order.
    std::ranges::stable_sort(biggestFirst, std::greater(), [](const Piece* piece) { return Volume(piece->shape); });
    std::vector<const Piece*> holders;
    for (Piece* piece : biggestFirst) {
        const std::vector<Vector3> outline = OutlineOf(*piece);
        for (const Piece* holder : holders) {
            if (holder->shape.slot != piece->shape.slot) continue;
            const Matrix4 intoHolder = glm::inverse(holder->pose);
            float beyond = 0;
            for (const Vector3& point : outline) {
                const std::optional<float> outside = Outside(holder->shape, Vector3(intoHolder * Vector4(point, 1)));
                // An untapered box or round cylinder gives a finite distance however far off the
                // piece lies. A finite beyondHolder is therefore a length to compare with a limit,
                // not proof that the two touch.
                beyond = outside ? std::max(beyond, *outside) : std::numeric_limits<float>::infinity();
            }
            // The holder that the piece stands out of least wins. On a tie the earlier one stays,
            // and an infinite distance never gets past here.
            if (beyond >= piece->beyondHolder) continue;
            piece->beyondHolder = beyond;
            piece->holderColor = holder->shape.color;
            piece->holder = static_cast<int>(holder - pieces.data());
            const Vector3 first(intoHolder * Vector4(outline.front(), 1));
            piece->inHolder = {first, first};
            for (const Vector3& point : outline) piece->inHolder.Include(Vector3(intoHolder * Vector4(point, 1)));
            const Vector3 half = holder->shape.size / 2.0f;
            // For a holder with a half size of 0.5 and a piece whose box ends at 0.55 along x,
            // out.x is 0.05. Sides that stay within the holder come out negative, and the 0 below
            // takes their place.
            const Vector3 out = glm::max(piece->inHolder.max - half, -half - piece->inHolder.min);
            // A round holder grown to the box around a piece need not hold all of it.
            piece->growsHolder = holder->shape.kind == ShapeKind::Box ? std::max({out.x, out.y, out.z, 0.0f})
                                                                      : std::numeric_limits<float>::infinity();
            piece->girdsHolder =
                piece->shape.kind == ShapeKind::Torus && std::ranges::all_of(InnerHalfOf(*piece), [&](Vector3 point) {
                    const std::optional<float> outside =
                        Outside(holder->shape, Vector3(intoHolder * Vector4(point, 1)));
                    return outside && *outside <= 0;
                });
        }
        // Only now is it known that no earlier piece holds this one, so it may hold those that
        // follow.
        if (std::isinf(piece->beyondHolder)) holders.push_back(piece);
    }
}

void DrawableModel::AddLevel(Mesh mesh) {
    // An empty mesh adds no level, which is how a model of shapes alone makes MeshAt return null.
    if (mesh.indices.empty()) return;
    for (const Vertex& vertex : mesh.vertices) {
        Include({vertex.position, vertex.position});
        for (int i = 0; i < 4 && !joints.empty(); ++i) {
            // Vertices that a bone holds only weakly do not count toward its reach. The reach is
            // the greatest over all the levels, as each call widens it.
            if (vertex.weights[i] < 0.2f) continue;
            Joint& joint = joints.at(vertex.bones[i]);
            joint.reach = std::max(joint.reach, Length(Vector3(joint.fromModel * Vector4(vertex.position, 1))));
        }
    }
    if (mesh.sections.empty()) mesh.sections.push_back({0, static_cast<int>(mesh.indices.size())});
    Level& level = _levels.emplace_back(Gl::Geometry(VertexLayout()), std::move(mesh.sections));
    level.geometry.SetVertices(mesh.vertices);
    level.geometry.SetIndices(mesh.indices);
    // The sections were moved into the level above, so the patches are found from the level's copy
    // and not the mesh's.
    if (!joints.empty()) FindPatches(mesh, level);
}

void DrawableModel::FindPatches(const Mesh& mesh, Level& level) const {
    for (const Mesh::Section& section : level.sections) {
        std::vector<Patch>& patches = level.patches.emplace_back();
        // `first` counts from the start of the whole index buffer, not of the section. If
        // patchSize were 100, a section of 250 triangles would give runs of 300, 300 and 150
        // indices.
        for (int first = section.first; first < section.first + section.count; first += 3 * patchSize) {
            Patch& patch =
                patches.emplace_back(Patch{first, std::min(3 * patchSize, section.first + section.count - first)});
            std::vector<bool> moves(joints.size());
            const Vector3 start = mesh.vertices[mesh.indices[first]].position;
            patch.bounds = {start, start};
            for (int i = first; i < first + patch.count; ++i) {
                const Vertex& vertex = mesh.vertices[mesh.indices[i]];
                patch.bounds.Include({vertex.position, vertex.position});
                for (int j = 0; j < 4; ++j) {
                    // Here any weight above 0 counts, unlike for a joint's reach, so the list
                    // holds every bone that can move the patch.
                    if (vertex.weights[j] > 0) moves.at(vertex.bones[j]) = true;
                }
            }
            for (std::size_t bone = 0; bone < moves.size(); ++bone) {
                if (moves[bone]) patch.bones.push_back(static_cast<std::uint8_t>(bone));
            }
        }
    }
}

void DrawableModel::Include(const Bounds& more) {
    // The first box replaces the default one, so that whatever an unset Bounds holds does not
    // become part of the model's.
    if (!std::exchange(_hasBounds, true)) bounds = more;
    bounds.Include(more);
}

}  // namespace Engine
