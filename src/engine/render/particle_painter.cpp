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
flat out int vShape;
flat out vec4 vColor;

void main() {
    vCorner = corner;
    vShape = int(centreAndShape.w);
    vColor = color;
    gl_Position = viewProjection * vec4(centreAndShape.xyz + right * corner.x + up * corner.y, 1.0);
})";

// The cases are in the order of ParticleShape.
constexpr std::string_view fragmentShader = R"(
in vec2 vCorner;
flat in int vShape;
flat in vec4 vColor;
out vec4 result;

void main() {
    vec2 p = abs(vCorner);
    float radius = length(p);
    float pixel = length(fwidth(vCorner));
    float cover;
    switch (vShape) {
        case 0: cover = (1.0 - radius) / max(0.22, pixel); break;
        case 1: cover = (0.09 - abs(radius - 0.9)) / max(0.05, pixel); break;
        case 2: cover = (1.0 - radius * radius) * 1.3; break;
        case 3: cover = (1.0 - max(p.x, p.y)) / pixel; break;
        default: cover = (1.0 - pow(p.x, 0.6) - pow(p.y, 0.6)) / max(0.08, pixel);
    }
    result = vColor * smoothstep(0.0, 1.0, cover);
})";

}  // namespace

ParticlePainter::ParticlePainter()
    : _program(vertexShader, fragmentShader),
      _quad(MakeQuad()),
      _layout{sizeof(Sprite),
              {{4, offsetof(Sprite, centre)},
               {3, offsetof(Sprite, right)},
               {3, offsetof(Sprite, up)},
               {4, offsetof(Sprite, color)}}} {}

ParticlePainter::Sprite ParticlePainter::Face(const ParticleSprite& particle, const View& view) {
    const Vector3 offset = particle.position - view.position;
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
            if (system->nearFade > 0)
                sprite.color.a *= InverseLerp(system->nearFade / 3, system->nearFade, sprite.depth);
            sprite.color = Premultiplied(sprite.color, system->blend == ParticleBlend::Additive);
            if (std::isfinite(sprite.depth)) _sprites.push_back(sprite);
        }
    }
    if (_sprites.empty()) return;

    std::ranges::sort(_sprites, std::greater(), &Sprite::depth);
    _buffer.Fill(_sprites);
    _quad.SetInstances(_buffer, _layout, 0);
    _program.Use();
    _program.Set("viewProjection", view.viewProjection);
    device.Apply({.blend = Blend::Premultiplied, .depthTest = DepthTest::Nearer});
    device.Draw(_quad, 0, quadIndexCount, _sprites.size());
}

}  // namespace Engine
