#pragma once

#include "engine/math/geometry.h"
#include "engine/math/random.h"
#include "engine/reflect/description.h"

namespace Engine {

enum class EmitterShape {
    Cone,    ///< from a disc of `radius`, along z and up to `angle` away from it
    Sphere,  ///< from within `radius`, outward
    Circle,  ///< from within `radius` in the x-y plane, outward
    Box,     ///< from within `size`, along z and up to `angle` away from it
};
void Describe(EnumDescription<EmitterShape>& type);

/// Where particles are born and which way they leave, in their object's space.
struct Emitter {
    static void Describe(Description<Emitter>& type);

    Ray Pick(RandomSource& random) const;

    EmitterShape shape = EmitterShape::Cone;
    Vector3 offset;
    float radius = 0;
    bool fromEdge = false;  ///< only from the rim of the disc or the circle, or the skin of the sphere
    float angle = 25;       ///< degrees
    Vector3 size{1};
};

/// Particles that are born together, at set moments of each run of their system.
struct Burst {
    static void Describe(Description<Burst>& type);

    float time = 0;  ///< seconds into the run
    int count = 10;
    int cycles = 1;          ///< how often it fires; cycles that fall after the run's end are left out
    float interval = 0.02f;  ///< seconds between cycles
};

}  // namespace Engine
