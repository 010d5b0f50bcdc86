/*
 * Makes a skinned mesh from parts that hang on the bones of a skeleton. Loading works out the bind
 * pose of each bone in use and refuses cells that are too small. Building then turns each
 * surface's parts into Flesh, lays a skin over it and attaches the vertices to the bones. The
 * result is baked as bytes, under a version that changes with the bind poses, and is read back in
 * the order in which it was packed.
 */
#include "engine/render/figures/figure.h"

#include <cstring>

#include "engine/animation/sides.h"
#include "engine/assets/asset_library.h"
#include "engine/base/checksum.h"
#include "engine/render/figures/surface_nets.h"
#include "engine/render/patches.h"
#include "engine/scene/scene.h"

namespace Engine {
namespace {

/// Raise it with any change to how a skin is made, so that baked ones are made again.
constexpr int skinRevision = 2;
constexpr double mostCells = 5e6;
/// The rough level's cells, against the coarse one's. A figure's shadow and a figure far off show no more than that.
constexpr float roughCells = 2;

using Turns = std::map<std::string, Quaternion>;

Transform& FindBone(const Template& skeleton, const std::string& name, const Location& where) {
    Transform* bone = skeleton.Root().GetTransform().FindDescendant(name);
    if (!bone) throw ContentError(where, "the skeleton has no bone '{}'", name);
    return *bone;
}

Turns ReadSpread(const Node& spread, const Template& skeleton) {
    Turns turns;
    ReadContext context;
    for (const auto& [bone, value] : spread.Entries()) {
        FindBone(skeleton, bone.AsText(), bone.Where());
        const auto angles = ReadAs<Vector3>(value, context);
        // The other side is written first, so a bone without a side, whose other name is its own,
        // ends with the angles as given. If both sides are listed, the later entry sets both.
        turns[OtherSide(bone.AsText())] = Euler(angles * mirrorTurn);
        turns[bone.AsText()] = Euler(angles);
    }
    return turns;
}

// Multiplies the poses from the root down, with each bone's spread turned in its own axes. The
// root counts as the identity whatever its own transform is, so model space is the root's space.
Matrix4 BindPose(const Transform& bone, const Turns& spread) {
    if (!bone.Parent()) return Matrix4(1);
    const auto turn = spread.find(bone.Object().Name());
    const Quaternion rotation = bone.LocalRotation() * (turn == spread.end() ? Quaternion() : turn->second);
    return BindPose(*bone.Parent(), spread) * Compose(bone.LocalPosition(), rotation, bone.LocalScale());
}

/// The parts as written, each followed by its mirror image if it has one.
std::vector<FigurePart> BothSides(const FigureSurface& surface) {
    std::vector<FigurePart> parts;
    for (FigurePart part : surface.parts) {
        parts.push_back(part);
        const std::string other = OtherSide(part.bone.AsText());
        // A part is left single only when its bone has no side and it does not ask to be mirrored.
        if (!part.mirrored && other == part.bone.AsText()) continue;
        part.bone = Node::Text(other, part.bone.Where());
        part.from *= mirrorPosition;
        if (part.to) *part.to *= mirrorPosition;
        parts.push_back(part);
    }
    return parts;
}

Flesh FleshOf(const FigureSurface& surface, std::span<const Bone> bones) {
    Flesh flesh;
    for (const FigurePart& part : BothSides(surface)) {
        // The bone must be in the list, as the result is used unchecked; OnLoaded adds a surface's
        // bones before it calls this. The index found here is what ends up in the vertices.
        const auto bone = std::ranges::find(bones, part.bone.AsText(), &Bone::name);
        flesh.Add(part, static_cast<int>(bone - bones.begin()), bone->bindPose);
    }
    return flesh;
}

void MapTextureByHeight(Mesh& mesh) {
    // An empty mesh has no lowest or highest vertex to look for.
    if (mesh.vertices.empty()) return;
    const auto [lowest, highest] = std::ranges::minmax(mesh.vertices, {}, [](const Vertex& v) { return v.position.y; });
    for (Vertex& vertex : mesh.vertices) {
        vertex.uv = {InverseLerp(lowest.position.y, highest.position.y, vertex.position.y), 0.5f};
    }
}

// With the default cells the fine, coarse and rough meshes take 0.04, 0.07 and 0.14 m.
float CellAt(const FigureSurface& surface, Detail detail) {
    switch (detail) {
        case Detail::Fine: return surface.cell.x;
        case Detail::Coarse: return surface.cell.y;
        case Detail::Rough: return surface.cell.y * roughCells;
    }
    return surface.cell.y;
}

Mesh MakeMesh(std::span<const FigureSurface> surfaces, std::span<const Bone> bones, Detail detail) {
    Mesh mesh;
    for (const FigureSurface& surface : surfaces) {
        const Flesh flesh = FleshOf(surface, bones);
        const std::size_t firstVertex = mesh.vertices.size();
        // Neighbouring surfaces of the same slot share a section; one that returns to an earlier
        // slot after another starts a new section.
        if (mesh.sections.empty() || mesh.sections.back().slot != surface.slot) {
            mesh.sections.push_back({static_cast<int>(mesh.indices.size()), 0, surface.slot});
        }
        AddSkin(mesh, flesh, CellAt(surface, detail));
        // Only the vertices that this surface added are attached, since its flesh knows nothing of
        // the other surfaces' parts.
        for (Vertex& vertex : std::span(mesh.vertices).subspan(firstVertex)) flesh.Attach(vertex, surface.softness);
        mesh.sections.back().count = static_cast<int>(mesh.indices.size()) - mesh.sections.back().first;
    }
    // This waits for all the surfaces, so that u runs over the height of the whole figure and not
    // of each surface.
    MapTextureByHeight(mesh);
    GatherInPatches(mesh, patchSize);
    return mesh;
}

template <class T>
void Pack(std::string& bytes, const std::vector<T>& items) {
    // The items are copied as raw memory, so a type must have a plain layout. A count of 64 bits
    // goes first: three items of 4 bytes take 8 + 12 = 20 bytes.
    static_assert(std::is_standard_layout_v<T> && std::is_trivially_destructible_v<T>);
    const std::uint64_t count = items.size();
    bytes.append(reinterpret_cast<const char*>(&count), sizeof count);
    bytes.append(reinterpret_cast<const char*>(items.data()), count * sizeof(T));
}

void Take(std::string_view& bytes, void* to, std::size_t size) {
    if (bytes.size() < size) throw Error("a baked figure is cut short");
    // An empty vector may give a null pointer, which memcpy must not get even for a size of 0.
    if (size > 0) std::memcpy(to, bytes.data(), size);
    bytes.remove_prefix(size);
}

template <class T>
void Unpack(std::string_view& bytes, std::vector<T>& items) {
    std::uint64_t count = 0;
    Take(bytes, &count, sizeof count);
    // Limits what a damaged count can allocate. With 100 bytes left and items of 4 bytes, a count
    // of 1000 becomes 26; these need 104 bytes, so Take throws.
    items.resize(std::min<std::uint64_t>(count, bytes.size() / sizeof(T) + 1));
    Take(bytes, items.data(), items.size() * sizeof(T));
}

}  // namespace

void FigurePart::Describe(Description<FigurePart>& type) {
    type.Field("bone", &FigurePart::bone);
    type.Field("from", &FigurePart::from);
    type.Field("to", &FigurePart::to);
    type.Field("radius", &FigurePart::radius).Above(0);
    type.Field("stretch", &FigurePart::stretch).Range(0.1, 10);
    type.Field("bevel", &FigurePart::bevel).AtLeast(0);
    type.Field("blend", &FigurePart::blend).AtLeast(0);
    type.Field("mirrored", &FigurePart::mirrored);
    type.Field("color", &FigurePart::color);
    type.Check([](const FigurePart& part) {
        if (!part.bone.IsScalar()) throw Error("a part needs the name of a bone");
    });
}

void FigureSurface::Describe(Description<FigureSurface>& type) {
    type.Field("parts", &FigureSurface::parts).Required();
    type.Field("cell", &FigureSurface::cell).Above(0);
    type.Field("softness", &FigureSurface::softness).Above(0);
    type.Field("slot", &FigureSurface::slot).Range(0, 7);
}

void Figure::Describe(Description<Figure>& type) {
    type.Base<Model>();
    type.Field("skeleton", &Figure::skeleton).Required();
    type.Field("spread", &Figure::spread);
    type.Field("surfaces", &Figure::surfaces).Required();
}

void Figure::OnLoaded(AssetLibrary& assets) {
    Model::OnLoaded(assets);
    const Turns turns = ReadSpread(spread, *skeleton);
    for (const FigureSurface& surface : surfaces) {
        for (const FigurePart& part : BothSides(surface)) {
            const std::string& name = part.bone.AsText();
            // Each bone is listed once, where it first appears. Later surfaces only append, so
            // indices already given stay valid.
            if (std::ranges::count(_bones, name, &Bone::name) > 0) continue;
            _bones.push_back({name, BindPose(FindBone(*skeleton, name, part.bone.Where()), turns)});
        }
        const float cell = std::min(surface.cell.x, surface.cell.y);
        const Vector3 cells = FleshOf(surface, _bones).GetBounds().Size() / cell + 1.0f;
        // Written as a negated test so that a NaN is refused as well. A figure 2 m along each axis
        // with cells of 0.01 m needs 201 cubed, about 8.1 million cells, and fails; at 0.04 m it
        // needs about 133 thousand.
        if (!(cells.x * cells.y * cells.z <= mostCells))
            throw Error("cells of {} m are too small for this figure", cell);
    }
}

Mesh Figure::BuildMesh(Detail detail, AssetLibrary& assets) const {
    Checksum bindPoses;
    for (const Bone& bone : _bones) {
        // The skeleton is an asset of its own, so its effect on the skin enters the version
        // through these matrices.
        for (int i = 0; i < 16; ++i) bindPoses.AddValue(bone.bindPose[i / 4][i % 4]);
    }
    const std::string version =
        fmt::format("skin {} {} {} {}", skinRevision, sizeof(Vertex), static_cast<int>(detail), bindPoses.Value());

    const std::string baked = assets.Baked(*this, version, [&] {
        const Mesh made = MakeMesh(surfaces, _bones, detail);
        std::string bytes;
        Pack(bytes, made.vertices);
        Pack(bytes, made.indices);
        Pack(bytes, made.sections);
        return bytes;
    });

    Mesh mesh;
    // The mesh is read from the bytes even when it has just been made, so both ways give the same
    // result.
    std::string_view bytes = baked;
    Unpack(bytes, mesh.vertices);
    Unpack(bytes, mesh.indices);
    Unpack(bytes, mesh.sections);
    return mesh;
}

}  // namespace Engine
