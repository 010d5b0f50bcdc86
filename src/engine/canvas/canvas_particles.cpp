/*
 * Paints the particles of the ParticleSystem on the same object as canvas shapes, or as a sprite
 * if one is set. `OnCreate` marks the system as drawn on a canvas, and `Paint` gives every
 * particle its own brush matrix and paints it around zero.
 */
#include "engine/canvas/canvas_particles.h"

#include "engine/canvas/canvas_painter.h"
#include "engine/particles/particle_system.h"

namespace Engine {
namespace {

void PaintShape(CanvasPainter& painter, ParticleShape shape, Vector2 size, Ink ink) {
    const Rect box{-size / 2.0f, size / 2.0f};
    const float shorter = std::min(size.x, size.y);
    if (shape == ParticleShape::Star) return painter.PaintSparkle(box, ink);
    if (shape == ParticleShape::Ring) ink.hollow = 0.12f * shorter;
    if (shape == ParticleShape::Streak) {
        // Puts the whole fade inside the box: a streak 8 wide gets a softness of 4 centred 2
        // inside the edge, so it fades from its middle line to its rim.
        ink.softness = shorter / 2;
        ink.grow = -shorter / 4;
    }
    // A round of the full shorter side is cut to half of it by the painter, which makes a circle
    // or a capsule.
    painter.PaintBox(box, shape == ParticleShape::Square ? 0.1f * shorter : shorter, ink);
}

}  // namespace

void CanvasParticles::Describe(Description<CanvasParticles>& type) {
    type.Base<Graphic>();
    type.Field("sprite", &CanvasParticles::sprite);
    type.Check([](const CanvasParticles& particles) { particles.Object().Get<ParticleSystem>(); });
}

void CanvasParticles::OnCreate() {
    Object().Get<ParticleSystem>().drawnOnCanvas = true;
}

void CanvasParticles::Paint(CanvasPainter& painter) {
    const auto& system = Object().Get<ParticleSystem>();
    const Transform& plane = GetTransform();
    // Sizes are divided by this and the matrix multiplies by it again, so the ink's lengths stay
    // in canvas units.
    const float unit = std::abs(plane.Scale().x);
    for (const Particle& particle : system.Particles()) {
        const ParticleSprite shown = system.SpriteOf(particle);
        const Vector2 stretch = plane.DirectionToLocal(shown.stretch);
        // The angle that turns the upright axis along the stretch: a stretch to the right, (1, 0),
        // gives -90 degrees. Without one the particle's own roll counts.
        const float roll = stretch == Vector2(0) ? shown.roll : Degrees(std::atan2(-stretch.x, stretch.y));
        // The stretch lengthens only the height, which the roll has aligned with it.
        const Vector2 size = (glm::abs(shown.size) + Vector2(0, Length(stretch))) / unit;
        painter.brush.toWorld =
            Compose(shown.position, plane.Rotation() * AngleAxis(roll, Axis::forward), Vector3(unit));

        const Color color = shown.color * FaceInk().top;
        const Ink ink{.top = color, .bottom = color, .additive = system.blend == ParticleBlend::Additive};
        sprite ? painter.PaintSprite(*sprite, {-size / 2.0f, size / 2.0f}, ink)
               : PaintShape(painter, system.shape, size, ink);
    }
}

}  // namespace Engine
