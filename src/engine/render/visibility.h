#pragma once

#include <array>
#include <vector>

#include "engine/math/geometry.h"

namespace Engine {

class OcclusionPortal;

/// Decides what can be seen from a viewpoint: what is within its frustum and not wholly behind a closed portal.
class Visibility {
public:
    void Reset(const Matrix4& viewProjection);
    void HideBehind(const OcclusionPortal& portal, Vector3 eye);

    /// `box` is in the space that `toWorld` places. It may err toward yes.
    bool Sees(const Bounds& box, const Matrix4& toWorld) const;
    /// Whether the shadow that `box` throws along `fall` can reach what is within the frustum; portals do not count.
    /// It may err toward yes.
    bool SeesShadow(const Bounds& box, const Matrix4& toWorld, Vector3 fall) const;

private:
    // The planes face inward.
    std::array<Vector4, 6> _frustum;
    std::vector<std::array<Vector4, 5>> _hidden;
};

}  // namespace Engine
