#pragma once

#include "engine/render/batches.h"
#include "engine/render/drawable_model.h"
#include "engine/render/ribbons.h"
#include "engine/render/shadow_cover.h"
#include "engine/render/shape_meshes.h"
#include "engine/render/visibility.h"

namespace Engine {

class Renderer;

/// Takes what the renderers submit for one camera, and keeps what that camera or the sun can see.
class DrawList {
public:
    static constexpr int boneRowsPerLine = 3 * 128;

    /// The sun's matrix is left out when there are no shadows; `shadowFall` is the way that they fall, `shadowBlur` how
    /// far beyond a shape they show, and `shadowDetail` the least bump of an outline that they show, in metres. A piece
    /// that stands out of its holder by less than `shadowFold` shows in the shadow of the holder's box grown to hold
    /// it.
    void Reset(const View& view, const std::optional<Matrix4>& sunViewProjection, Vector3 shadowFall = {},
               float shadowBlur = 0, float shadowDetail = 0, float shadowFold = 0);

    void AddShapes(const Renderer& renderer, const DrawableModel& model, const Matrix4& toWorld);
    void AddMesh(const Renderer& renderer, DrawableModel& model, const Matrix4& toWorld, float coarseBeyond);
    /// `bones` take the model's space to the world, where `bounds` hold all of it.
    void AddSkinnedMesh(const Renderer& renderer, DrawableModel& model, std::span<const Matrix4> bones,
                        const Bounds& bounds, float coarseBeyond);

    /// Sorts what may be shaded from what is in full light, once all is added.
    void SettleShadows();

    Vector3 Eye() const { return _eye; }

    Visibility cameraSight;
    Batches opaque{Batches::Order::NearFirst};
    Batches blended{Batches::Order::FarFirst};
    Batches shadowCasters{Batches::Order::NearFirst};
    Ribbons ribbons;
    std::vector<Vector4> boneRows;  ///< three for each bone

private:
    /// Something in the shadow map's reach, which waits until all the casters are known.
    struct Receiver {
        Batches* batches = nullptr;
        Batch batch;
        Instance instance;
        float distance = 0;
        ShadowCover::Extent extent;
    };

    /// Who sees something.
    struct Sighting {
        bool byCamera = false;
        bool bySun = false;
        bool inShadowMap = false;  ///< where a shadow might fall on it
        float distance = 0;        ///< from the camera

        explicit operator bool() const { return byCamera || bySun; }
    };

    Sighting Look(const Renderer& renderer, const Bounds& box, const Matrix4& toWorld) const;
    /// `box` and `toWorld` hold all of it. `bones` are those of a skin, whose patches out of the camera's sight are
    /// left out.
    void AddSections(const Renderer& renderer, DrawableModel& model, Batch batch, const Instance& instance,
                     Sighting sighting, float coarseBeyond, const Bounds& box, const Matrix4& toWorld,
                     std::span<const Matrix4> bones = {});
    /// Calls `show(first, count)` for each run of patches that the camera may see.
    template <class Each>
    void ForEachSeenRun(std::span<const DrawableModel::Patch> patches, std::span<const Matrix4> bones, Each show) const;
    /// `box` and `toWorld` place it in the shadow map.
    void Show(const Renderer& renderer, int slot, Batch batch, Instance instance, float distance, const Bounds& box,
              const Matrix4& toWorld);
    void CastShadow(const Renderer& renderer, int slot, Batch batch, const Instance& instance);
    /// Notes the blurred box of something that casts a shadow.
    void Cover(const Bounds& box, const Matrix4& toWorld);
    const Material& MaterialOf(const Renderer& renderer, int slot) const;

    Vector3 _eye;
    float _focalLength = 0;
    std::optional<Visibility> _sunSight;
    ShadowCover _shadowCover;
    std::vector<Receiver> _receivers;
    Vector3 _shadowFall;
    float _shadowBlur = 0;
    float _shadowDetail = 0;
    float _shadowFold = 0;
    std::vector<Bounds> _castBoxes;  ///< of the pieces of a model, in their own spaces
    ShapeMeshes _shapeMeshes;
    Material _plain;
};

}  // namespace Engine
