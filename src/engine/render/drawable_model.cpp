#include "engine/render/drawable_model.h"

namespace Engine {
namespace {

Gl::Layout VertexLayout() {
    return {sizeof(Vertex),
            {{3, offsetof(Vertex, position)},
             {3, offsetof(Vertex, normal)},
             {2, offsetof(Vertex, uv)},
             {4, offsetof(Vertex, color)},
             {4, offsetof(Vertex, bones), Gl::Attribute::Byte},
             {4, offsetof(Vertex, weights)}}};
}

}  // namespace

DrawableModel::DrawableModel(const Model& model, AssetLibrary& assets) {
    for (const Shape& shape : model.shapes) AddPieces(shape);
    for (const Bone& bone : model.Bones()) joints.push_back({bone.name, glm::inverse(bone.bindPose)});
    for (const Detail detail : {Detail::Fine, Detail::Coarse, Detail::Rough}) AddLevel(model.BuildMesh(detail, assets));
}

void DrawableModel::AddPieces(const Shape& shape) {
    const glm::ivec3 repeat = shape.repeat;
    for (int i = 0; i < repeat.x * repeat.y * repeat.z * shape.around; ++i) {
        const int cellIndex = i / shape.around;
        const glm::ivec3 cell(cellIndex % repeat.x, cellIndex / repeat.x % repeat.y, cellIndex / repeat.x / repeat.y);
        const int spoke = i % shape.around;
        Shape copy = shape;
        if (shape.alternate && (cell.x + cell.y + cell.z + spoke) % 2 == 1) copy.color = *shape.alternate;

        const Quaternion about =
            AngleAxis(360.0f * static_cast<float>(spoke) / static_cast<float>(shape.around), Axis::up);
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

void DrawableModel::AddLevel(Mesh mesh) {
    if (mesh.indices.empty()) return;
    for (const Vertex& vertex : mesh.vertices) {
        Include({vertex.position, vertex.position});
        for (int i = 0; i < 4 && !joints.empty(); ++i) {
            if (vertex.weights[i] < 0.2f) continue;
            Joint& joint = joints.at(vertex.bones[i]);
            joint.reach = std::max(joint.reach, Length(Vector3(joint.fromModel * Vector4(vertex.position, 1))));
        }
    }
    if (mesh.sections.empty()) mesh.sections.push_back({0, static_cast<int>(mesh.indices.size())});
    Level& level = _levels.emplace_back(Gl::Geometry(VertexLayout()), std::move(mesh.sections));
    level.geometry.SetVertices(mesh.vertices);
    level.geometry.SetIndices(mesh.indices);
}

void DrawableModel::Include(const Bounds& more) {
    if (!std::exchange(_hasBounds, true)) bounds = more;
    bounds.Include(more);
}

}  // namespace Engine
