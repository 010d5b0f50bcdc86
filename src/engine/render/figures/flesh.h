#pragma once

#include "engine/render/figures/figure.h"

namespace Engine {

/// The solid that some parts make together, in the space of their model.
class Flesh {
public:
    void Add(const FigurePart& part, int bone, const Matrix4& bindPose);

    const Bounds& GetBounds() const { return _bounds; }
    /// Negative inside. It may fall short of the true distance to the skin, but hardly exceeds it.
    float DistanceTo(Vector3 point) const;
    /// Gives a vertex on the skin the bones and the colour of the parts that are nearest to it.
    void Attach(Vertex& vertex, float softness) const;

private:
    struct Lump {
        float DistanceTo(Vector3 point) const;

        Matrix4 toLocal;  ///< to where the part is round and starts at the origin
        Vector3 axis;
        float length;
        float shrink;  ///< keeps the distances of a stretched part from being too long
        Vector2 radius;
        float bevel;
        float blend;
        Color color;
        int bone;
    };

    std::vector<Lump> _lumps;
    Bounds _bounds;
};

}  // namespace Engine
