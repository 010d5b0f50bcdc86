#pragma once

#include "engine/math/color.h"

namespace Engine {

template <class E>
class EnumDescription;

/// The picture on a particle's quad. A streak is a soft line along the quad's height.
enum class ParticleShape { Disc, Ring, Streak, Square, Star };
void Describe(EnumDescription<ParticleShape>& type);

enum class ParticleBlend { Alpha, Additive };
void Describe(EnumDescription<ParticleBlend>& type);

/// A live particle, in the space that its system simulates in.
struct Particle {
    Vector3 position;
    Vector3 velocity;
    Color startColor;
    float startSize = 0;
    float age = 0;
    float lifetime = 0;
    float roll = 0;   ///< degrees
    float spin = 0;   ///< degrees per second
    float phase = 0;  ///< radians; keeps its tumbling and wandering out of step with the others'

    /// From 0 at its birth to 1 at its end.
    float Life() const { return age / lifetime; }
};

/// A particle as it is drawn: a quad that faces the viewer.
struct ParticleSprite {
    Vector3 position;  ///< of its centre, in the world
    Vector2 size;      ///< full width and height
    float roll = 0;    ///< degrees, anticlockwise as it is seen
    /// In the world. Unless it is zero, the quad's height lies along it, as seen by the viewer, and grows by its
    /// length; the roll is then ignored.
    Vector3 stretch;
    Color color;
};

}  // namespace Engine
