#pragma once

#include "engine/render/model.h"

namespace Engine {

class Template;

/// A tapering capsule in the space of a bone. One on a bone with a side (`HandR`) is on the other side as well.
struct FigurePart {
    static void Describe(Description<FigurePart>& type);

    Node bone;
    Vector3 from;
    std::optional<Vector3> to;  ///< without it, the part is a ball
    Vector2 radius{0.1f};       ///< metres, at each end
    Vector3 stretch{1};         ///< of its girth, along the bone's axes
    float bevel = 0;            ///< above 0, the ends are cut flat and their edges rounded by this many metres
    float blend = 0;            ///< metres over which it melts into the parts before it
    bool mirrored = false;      ///< doubles a part on a bone that has no side
    Color color;
};

/// One seamless skin over some parts.
struct FigureSurface {
    static void Describe(Description<FigureSurface>& type);

    std::vector<FigurePart> parts;
    Vector2 cell{0.04f, 0.07f};  ///< metres between vertices, of the fine and of the coarse mesh
    float softness = 0.015f;     ///< metres over which one bone's hold gives way to the next one's
    int slot = 0;                ///< which of the renderer's materials it takes
};

/// A smooth body that bends with a skeleton. A texture's u runs from its bottom to its top.
class Figure final : public Model {
public:
    static void Describe(Description<Figure>& type);

    Mesh BuildMesh(Detail detail, AssetLibrary& assets) const override;
    std::vector<Bone> Bones() const override { return _bones; }

    Ref<Template> skeleton;
    /// Euler angles by bone, for both sides, that hold the limbs apart while the skin is made so that they do not fuse.
    Node spread;
    std::vector<FigureSurface> surfaces;

protected:
    void OnLoaded(AssetLibrary& assets) override;

private:
    std::vector<Bone> _bones;
};

}  // namespace Engine
