#pragma once

#include "engine/render/gl.h"
#include "engine/render/view.h"

namespace Engine {

class Environment;
class ParticleWorld;
struct ParticleSprite;

/// Draws all particles in the world, the farthest first, with a call for each run of one shape.
class ParticlePainter {
public:
    ParticlePainter();

    void Paint(Gl::Device& device, const View& view, const ParticleWorld& world, const Environment& environment);

private:
    struct Sprite {
        Vector3 centre;
        float shape = 0;
        Vector3 right;  ///< to the quad's edge
        Vector3 up;
        Color color;  ///< premultiplied
        float depth = 0;
    };

    static Sprite Face(const ParticleSprite& particle, const View& view);

    std::vector<Gl::Program> _programs;  ///< by shape
    Gl::Geometry _quad;
    Gl::Layout _layout;
    Gl::Buffer _buffer;
    std::vector<Sprite> _sprites;
};

}  // namespace Engine
