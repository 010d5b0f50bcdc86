#include "engine/render/draw_list.h"

#include "engine/render/camera.h"
#include "engine/render/renderer.h"

namespace Engine {
namespace {

/// Metres within which nothing gains in detail.
constexpr float nearestDetail = 0.1f;
/// The most detail that a soft shadow shows.
constexpr float shadowPixelsPerMetre = 16;
/// How much farther than the coarse level a mesh gives way to the rough one.
constexpr float roughFarther = 2.5f;
/// The focal length, in pixels, at which a model's distances of detail hold as they are: that of a picture 1920 pixels
/// high under 70 degrees. A smaller picture shows the same detail nearer.
constexpr float detailFocalLength = 1371;

std::array<Vector4, 3> RowsOf(const Matrix4& matrix) {
    const Matrix4 rows = glm::transpose(matrix);
    return {rows[0], rows[1], rows[2]};
}

/// Negative for a mirror image, and 0 for what is scaled to nothing.
float VolumeScale(const Matrix4& matrix) {
    return glm::determinant(glm::mat3(matrix));
}

/// The box grown by `metres` of the world on each side.
Bounds Widened(const Bounds& box, const Matrix4& toWorld, float metres) {
    const Vector3 scale(Length(Vector3(toWorld[0])), Length(Vector3(toWorld[1])), Length(Vector3(toWorld[2])));
    const Vector3 margin = metres / glm::max(scale, Vector3(1e-6f));
    return {box.min - margin, box.max + margin};
}

/// A piece that barely stands out of its holder, shows a pixel or two wide and is nearly of its colour only tinges it.
bool OnlyTinges(const DrawableModel::Piece& piece, float scale, float pixelsPerMetre) {
    const Color& own = piece.shape.color;
    const Color& holder = piece.holderColor;
    const float contrast =
        std::max({std::abs(own.r - holder.r), std::abs(own.g - holder.g), std::abs(own.b - holder.b)});
    // The width that it shows on its holder's face, which is neither its length nor how far it stands out.
    const Vector3 size = piece.shape.size;
    const float width =
        size.x + size.y + size.z - std::min({size.x, size.y, size.z}) - std::max({size.x, size.y, size.z});
    return piece.beyondHolder * scale * pixelsPerMetre < 1 && width * scale * pixelsPerMetre < 2 && contrast < 0.15f;
}

Batch BatchOf(Deformation deformation, const Matrix4& toWorld) {
    return {.deformation = deformation, .state = {.cullsBackFaces = true, .mirrored = VolumeScale(toWorld) < 0}};
}

Batch WithSection(Batch batch, Gl::Geometry& geometry, const Mesh::Section& section) {
    batch.geometry = &geometry;
    batch.first = section.first;
    batch.count = section.count;
    return batch;
}

}  // namespace

void DrawList::Reset(const View& view, const std::optional<Matrix4>& sunViewProjection, Vector3 shadowFall,
                     float shadowBlur, float shadowDetail, float shadowFold) {
    _eye = view.position;
    _focalLength = view.camera.FocalLength();
    cameraSight.Reset(view.viewProjection);
    _sunSight.reset();
    if (sunViewProjection) {
        _sunSight.emplace().Reset(*sunViewProjection);
        _shadowCover.Reset(*sunViewProjection);
    }
    _shadowFall = shadowFall;
    _shadowBlur = shadowBlur;
    _shadowDetail = shadowDetail;
    _shadowFold = shadowFold;
    for (Batches* batches : {&opaque, &blended, &shadowCasters}) batches->Clear();
    _receivers.clear();
    boneRows.clear();
}

DrawList::Sighting DrawList::Look(const Renderer& renderer, const Bounds& box, const Matrix4& toWorld) const {
    if (!std::isnormal(VolumeScale(toWorld))) return {};
    const Bounds blurred = Widened(box, toWorld, _shadowBlur);
    const bool seen = cameraSight.Sees(box, toWorld);
    const bool inShadowMap = _sunSight && _sunSight->Sees(blurred, toWorld);
    return {seen, renderer.castsShadows && inShadowMap && cameraSight.SeesShadow(blurred, toWorld, _shadowFall),
            seen && inShadowMap, Distance(_eye, Vector3(toWorld * Vector4(box.Centre(), 1)))};
}

void DrawList::AddShapes(const Renderer& renderer, const DrawableModel& model, const Matrix4& toWorld) {
    if (model.pieces.empty() || (model.pieces.size() > 1 && !Look(renderer, model.bounds, toWorld))) return;
    Batch batch = BatchOf(Deformation::Shape, toWorld);
    const float scale = std::max({Length(toWorld[0]), Length(toWorld[1]), Length(toWorld[2])});
    // A piece that stands out of a box by more than the shadow's detail, but not by much, casts as part of the box,
    // grown to hold it. A crate's battens line its edges, which make the outline, so one box throws the shadow of all.
    const auto folds = [&](const DrawableModel::Piece& piece) {
        return piece.holder >= 0 && piece.growsHolder * scale < _shadowFold;
    };
    _castBoxes.clear();
    for (const DrawableModel::Piece& piece : model.pieces) _castBoxes.push_back(Bounds::Around({}, piece.shape.size));
    for (const DrawableModel::Piece& piece : model.pieces) {
        if (folds(piece) && piece.beyondHolder * scale > _shadowDetail) {
            _castBoxes[static_cast<std::size_t>(piece.holder)].Include(piece.inHolder);
        }
    }
    for (std::size_t i = 0; i < model.pieces.size(); ++i) {
        const DrawableModel::Piece& piece = model.pieces[i];
        const Shape& shape = piece.shape;
        const Matrix4 placed = toWorld * piece.pose;
        const Bounds box = Bounds::Around({}, shape.size);
        Sighting sighting = Look(renderer, box, placed);
        // A box that holds folded pieces casts where any of them would.
        if (_castBoxes[i] != box) sighting.bySun = Look(renderer, _castBoxes[i], placed).bySun;
        sighting.bySun = sighting.bySun && piece.beyondHolder * scale > _shadowDetail && !folds(piece);
        if (!sighting) continue;

        const FittedShape fitted(shape, placed);
        Instance instance{.color = shape.color};
        const auto magnify = [&](const FittedShape& form, float pixelsPerMetre) {
            const FittedShape::Level level = form.LevelAt(pixelsPerMetre);
            ShapeMeshes::Entry& mesh =
                _shapeMeshes.Of(form.outline, level, form.TubeLevelAt(pixelsPerMetre), piece.girdsHolder);
            instance.toWorld = RowsOf(form.frame);
            instance.top = form.top;
            instance.core = form.CoreAt(level);
            batch = WithSection(batch, mesh.geometry, mesh.all);
            return level;
        };
        // A long wall can pass close by although its centre is far away.
        const float nearest = std::max(sighting.distance - Length(fitted.core) / 2, nearestDetail);
        if (sighting.byCamera && !OnlyTinges(piece, scale, _focalLength / nearest)) {
            const FittedShape::Level level = magnify(fitted, _focalLength / nearest);
            batch.shadowed = sighting.inShadowMap;
            batch.litAtVertices = level != FittedShape::Fine;
            Show(renderer, shape.slot, batch, instance, sighting.distance, box, placed);
        }
        if (sighting.bySun) {
            const Bounds& castBox = _castBoxes[i];
            Shape grown = shape;
            grown.size = castBox.Size();
            const Matrix4 castPlaced = placed * Compose(castBox.Centre(), {}, Vector3(1));
            magnify(FittedShape(grown, castPlaced), std::min(shadowPixelsPerMetre, _focalLength / nearest));
            CastShadow(renderer, shape.slot, batch, instance);
            Cover(castBox, placed);
        }
    }
}

void DrawList::AddMesh(const Renderer& renderer, DrawableModel& model, const Matrix4& toWorld, float coarseBeyond) {
    if (!model.MeshAt(Detail::Fine)) return;
    AddSections(renderer, model, BatchOf(Deformation::None, toWorld), {.toWorld = RowsOf(toWorld)},
                Look(renderer, model.bounds, toWorld), coarseBeyond, model.bounds, toWorld);
}

void DrawList::AddSkinnedMesh(const Renderer& renderer, DrawableModel& model, std::span<const Matrix4> bones,
                              const Bounds& bounds, float coarseBeyond) {
    const Sighting sighting = Look(renderer, bounds, Matrix4());
    if (!sighting || !model.MeshAt(Detail::Fine)) return;
    const Instance instance{.firstBone = static_cast<float>(boneRows.size() / 3)};
    for (const Matrix4& bone : bones) std::ranges::copy(RowsOf(bone), std::back_inserter(boneRows));
    AddSections(renderer, model, BatchOf(Deformation::Skin, bones.front()), instance, sighting, coarseBeyond, bounds,
                Matrix4(1), bones);
}

template <class Each>
void DrawList::ForEachSeenRun(std::span<const DrawableModel::Patch> patches, std::span<const Matrix4> bones,
                              Each show) const {
    std::optional<int> first;
    int end = 0;
    for (const DrawableModel::Patch& patch : patches) {
        // A vertex that several bones move lies between where each would put it, so within the box around them all.
        std::optional<Bounds> moved;
        for (const std::uint8_t bone : patch.bones) {
            const Bounds box = patch.bounds.Transformed(bones[bone]);
            if (!moved) moved = box;
            moved->Include(box);
        }
        if (moved && !cameraSight.Sees(*moved, Matrix4(1))) continue;
        if (first && end != patch.first) {
            show(*first, end - *first);
            first.reset();
        }
        if (!first) first = patch.first;
        end = patch.first + patch.count;
    }
    if (first) show(*first, end - *first);
}

void DrawList::AddSections(const Renderer& renderer, DrawableModel& model, Batch batch, const Instance& instance,
                           Sighting sighting, float coarseBeyond, const Bounds& box, const Matrix4& toWorld,
                           std::span<const Matrix4> bones) {
    if (sighting.byCamera) {
        coarseBeyond *= _focalLength / detailFocalLength;
        const Detail detail = sighting.distance > coarseBeyond * roughFarther ? Detail::Rough
                              : sighting.distance > coarseBeyond              ? Detail::Coarse
                                                                              : Detail::Fine;
        auto& [geometry, sections, patches] = *model.MeshAt(detail);
        batch.shadowed = sighting.inShadowMap;
        batch.litAtVertices = detail != Detail::Fine;
        for (std::size_t i = 0; i < sections.size(); ++i) {
            const Mesh::Section& section = sections[i];
            if (bones.empty() || patches.size() != sections.size()) {
                Show(renderer, section.slot, WithSection(batch, geometry, section), instance, sighting.distance, box,
                     toWorld);
                continue;
            }
            ForEachSeenRun(patches[i], bones, [&](int first, int count) {
                Show(renderer, section.slot, WithSection(batch, geometry, {first, count, section.slot}), instance,
                     sighting.distance, box, toWorld);
            });
        }
    }
    if (sighting.bySun) {
        auto& [geometry, sections, patches] = *model.MeshAt(Detail::Rough);
        for (const Mesh::Section& section : sections) {
            CastShadow(renderer, section.slot, WithSection(batch, geometry, section), instance);
        }
        Cover(box, toWorld);
    }
}

void DrawList::Show(const Renderer& renderer, int slot, Batch batch, Instance instance, float distance,
                    const Bounds& box, const Matrix4& toWorld) {
    const Material& material = MaterialOf(renderer, slot);
    const bool isOpaque = material.blend == Blend::Opaque;
    batch.texture = material.texture.Get();
    if (batch.texture) batch.mapping = material.mapping;
    batch.state.blend = material.blend;
    batch.state.depthTest = material.depthTest;
    batch.state.writesDepth = isOpaque;
    batch.state.foreground = renderer.foreground;

    instance.color = instance.color * material.color * renderer.tint;
    instance.finish = {material.gloss, material.rim, material.glow, material.fog};
    instance.uv = {material.textureScale, material.textureOffset};
    Batches& batches = isOpaque ? opaque : blended;
    if (batch.shadowed) {
        _receivers.push_back({&batches, batch, instance, distance, _shadowCover.ExtentOf(box, toWorld)});
    } else {
        batches.Add(batch, instance, distance);
    }
}

void DrawList::SettleShadows() {
    for (Receiver& receiver : _receivers) {
        receiver.batch.shadowed = _shadowCover.MayShade(receiver.extent);
        receiver.batches->Add(receiver.batch, receiver.instance, receiver.distance);
    }
    _receivers.clear();
}

void DrawList::CastShadow(const Renderer& renderer, int slot, Batch batch, const Instance& instance) {
    if (MaterialOf(renderer, slot).blend != Blend::Opaque) return;
    batch.shadowed = true;
    batch.litAtVertices = false;
    batch.state.blend = Blend::Opaque;
    batch.state.depthTest = DepthTest::Nearer;
    batch.state.writesDepth = true;
    shadowCasters.Add(batch, instance, 0);
}

void DrawList::Cover(const Bounds& box, const Matrix4& toWorld) {
    // The taps reach beyond the edge of a shadow by as much as its box is widened for the sun's sight.
    _shadowCover.AddCaster(_shadowCover.ExtentOf(Widened(box, toWorld, _shadowBlur), toWorld));
}

const Material& DrawList::MaterialOf(const Renderer& renderer, int slot) const {
    const Material* material = renderer.SharedMaterial(slot).Get();
    return material ? *material : _plain;
}

}  // namespace Engine
