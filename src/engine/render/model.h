#pragma once

#include <memory>

#include "engine/assets/record.h"
#include "engine/render/mesh.h"
#include "engine/render/shape.h"

namespace Engine {

class DrawableModel;

/// What a renderer shows: a list of shapes and, in a derived class, a mesh of its own.
class Model : public Record {
public:
    static void Describe(Description<Model>& type);

    Model();
    ~Model() override;

    /// Asked for once for each level, when the model is first drawn, and so never in a run that does not draw.
    virtual Mesh BuildMesh(Detail, AssetLibrary&) const { return {}; }
    /// The bones to which the mesh's vertices refer.
    virtual std::vector<Bone> Bones() const { return {}; }

    /// For the drawing code; made on first use.
    DrawableModel& Drawable(AssetLibrary& assets) const;

    std::vector<Shape> shapes;
    /// Metres from the camera at which the mesh, at scale 1, gives way to the coarse one, on a picture 1920 pixels high
    /// under 70 degrees; nearer on a smaller picture or under a wider angle.
    float coarseBeyond = 8;

private:
    mutable std::unique_ptr<DrawableModel> _drawable;
};

}  // namespace Engine
