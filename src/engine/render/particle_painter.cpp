/*
 * Turns the particles that a view shows into flat quads turned towards the camera, fades them by
 * distance and draws them as instances of one shared quad. Paint gathers the sprites afresh for
 * each view, sorts them, puts them in one buffer and issues its calls from ranges of that buffer.
 * A shape's number is also the index of its program, so the cover formulas and the enum must keep
 * the same order.
 */
#include "engine/render/particle_painter.h"

#include "engine/particles/particle_world.h"
#include "engine/render/environment.h"
#include "engine/render/quad.h"
#include "engine/render/ribbons.h"

namespace Engine {
namespace {

constexpr std::string_view vertexShader = R"(
layout(location = 0) in vec2 corner;
layout(location = 8) in vec4 centreAndShape;
layout(location = 9) in vec3 right;
layout(location = 10) in vec3 up;
layout(location = 11) in vec4 color;
uniform mat4 viewProjection;
out vec2 vCorner;
flat out vec4 vColor;

void main() {
    vCorner = corner;
    vColor = color;
    gl_Position = viewProjection * vec4(centreAndShape.xyz + right * corner.x + up * corner.y, 1.0);
})";

// The shapes are in the order of ParticleShape. Each has a program of its own, since a software renderer works out
// every case of a branch for every pixel.
constexpr std::array<std::string_view, 5> shapeCovers = {
    "(1.0 - radius) / max(0.22, pixel)",
    "(0.09 - abs(radius - 0.9)) / max(0.05, pixel)",
    "(1.0 - radius * radius) * 1.3",
    "(1.0 - max(p.x, p.y)) / pixel",
    "(1.0 - pow(p.x, 0.6) - pow(p.y, 0.6)) / max(0.08, pixel)",
};

// COVER is defined anew for each program. Dividing by `pixel`, the change of the corner from one
// pixel to the next, keeps edges smooth on small sprites, while the fixed floors set the softness
// of large ones: with 0.22, a radius of 0.89 gives 0.11 / 0.22 = 0.5.
constexpr std::string_view fragmentShader = R"(
in vec2 vCorner;
flat in vec4 vColor;
out vec4 result;

void main() {
    vec2 p = abs(vCorner);
    float radius = length(p);
    float pixel = length(fwidth(vCorner));
    result = vColor * smoothstep(0.0, 1.0, COVER);
})";

std::vector<Gl::Program> MakePrograms() {
    std::vector<Gl::Program> programs;
    for (const std::string_view cover : shapeCovers) {
        programs.emplace_back(vertexShader, fragmentShader, fmt::format("#define COVER ({})", cover));
    }
    return programs;
}

}  // namespace

// The first attribute reads four floats from `centre` on and so takes in `shape`, which must stay
// right behind it in Sprite.
ParticlePainter::ParticlePainter()
    : _programs(MakePrograms()),
      _quad(MakeQuad()),
      _layout{sizeof(Sprite),
              {{4, offsetof(Sprite, centre)},
               {3, offsetof(Sprite, right)},
               {3, offsetof(Sprite, up)},
               {4, offsetof(Sprite, color)}}} {}

ParticlePainter::Sprite ParticlePainter::Face(const ParticleSprite& particle, const View& view) {
    const Vector3 offset = particle.position - view.position;
    // Only the part of the stretch across the line of sight counts. A particle that flies straight
    // at the camera has almost none, and falls back to its roll.
    const Vector3 stretch = ProjectOnPlane(particle.stretch, offset);
    const float length = Length(stretch);
    Vector3 right, up;
    if (length > shortestDirection) {
        up = stretch / length;
        right = Normalized(Cross(up, offset));
    } else {
        const Vector2 roll(std::cos(Radians(particle.roll)), std::sin(Radians(particle.roll)));
        right = view.rotation * Vector3(roll, 0);
        up = view.rotation * Vector3(-roll.y, roll.x, 0);
    }
    // The quad's corners lie at -1 and 1, so the axes are half sizes: a height of 0.2 with a
    // stretch of 1 gives an `up` of length 0.6.
    return {.centre = particle.position,
            .right = right * particle.size.x / 2.0f,
            .up = up * (particle.size.y + length) / 2.0f,
            .color = particle.color,
            .depth = Length(offset)};
}

void ParticlePainter::Paint(Gl::Device& device, const View& view, const ParticleWorld& world,
                            const Environment& environment) {
    _sprites.clear();
    for (const ParticleSystem* system : world.Systems()) {
        if (system->drawnOnCanvas || !view.layers.Contains(system->Object().GetLayer())) continue;
        for (const Particle& particle : system->Particles()) {
            Sprite sprite = Face(system->SpriteOf(particle), view);
            sprite.shape = static_cast<float>(system->shape);
            sprite.color.a *= 1 - InverseLerp(environment.fogStart, environment.fogEnd, sprite.depth);
            // With a nearFade of 0.9, a sprite is gone at 0.3 metres, half there at 0.6 and whole
            // at 0.9.
            if (system->nearFade > 0)
                sprite.color.a *= InverseLerp(system->nearFade / 3, system->nearFade, sprite.depth);
            // This comes after the fades, since they change alpha alone and the colour must be
            // multiplied by the final alpha.
            sprite.color = Premultiplied(sprite.color, system->blend == ParticleBlend::Additive);
            // A depth that is not a number would break the ordering that the sort relies on.
            if (std::isfinite(sprite.depth)) _sprites.push_back(sprite);
        }
    }
    if (_sprites.empty()) return;

    std::ranges::sort(_sprites, std::greater(), &Sprite::depth);
    _buffer.Fill(_sprites);
    device.Apply({.blend = Blend::Premultiplied, .depthTest = DepthTest::Nearer});
    // The farthest still come first: a change of shape only starts another call.
    for (std::size_t first = 0, end = 0; first < _sprites.size(); first = end) {
        const float shape = _sprites[first].shape;
        while (end < _sprites.size() && _sprites[end].shape == shape) ++end;
        const Gl::Program& program = _programs.at(static_cast<std::size_t>(shape));
        program.Use();
        program.Set("viewProjection", view.viewProjection);
        _quad.SetInstances(_buffer, _layout, first);
        device.Draw(_quad, 0, quadIndexCount, end - first);
    }
}

}  // namespace Engine
