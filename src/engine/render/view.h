#pragma once

#include "engine/math/layer.h"
#include "engine/math/quaternion.h"

namespace Engine {

class Camera;

/// One camera's look at the world in this frame.
struct View {
    const Camera& camera;
    Matrix4 viewProjection;
    Vector3 position;
    Quaternion rotation;
    Vector2 size;  ///< pixels
    LayerMask layers;
};

}  // namespace Engine
