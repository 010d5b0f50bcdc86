#pragma once

#include <optional>

#include "engine/math/geometry.h"
#include "engine/reflect/description.h"

namespace Engine {

/// Round shapes stand along y. A wedge is a ramp that rises toward +z.
enum class ShapeKind { Box, Sphere, Cylinder, Capsule, Cone, Torus, Wedge };
void Describe(EnumDescription<ShapeKind>& kinds);

/// A coloured primitive of a model, or a grid of them.
struct Shape {
    static void Describe(Description<Shape>& type);

    ShapeKind kind = ShapeKind::Box;
    Vector3 size{1};  ///< metres, of the box around it; a torus's tube is as thick as it is high
    Vector3 at;       ///< its centre
    Quaternion turn;
    Color color;
    float bevel = 0.04f;  ///< metres in the world, however the object is scaled
    float taper = 1;      ///< the width of its top, as a share of that of its bottom
    int slot = 0;         ///< which of the renderer's materials

    Vector3 repeat{1};               ///< copies along each axis of the model
    Vector3 step;                    ///< metres between the copies
    std::optional<Color> alternate;  ///< the colour of every second copy
    int around = 1;                  ///< copies spread evenly about the model's y axis
    bool mirror = false;             ///< adds a copy on the other side of x = 0
};

}  // namespace Engine
