/*
 * Picks where one particle starts and which way it leaves, by the emitter's shape, and lists the
 * fields and limits of emitters and bursts. Pick draws a sideways direction that the disc, circle
 * and box build on; the sphere needs none and returns early.
 */
#include "engine/particles/emitter.h"

namespace Engine {
namespace {

Vector3 Around(RandomSource& random) {
    const float turn = random.Range(0.0f, 2 * pi);
    return {std::cos(turn), std::sin(turn), 0};
}

/// Evenly among the directions up to `degrees` from z, leaning to the given side.
Vector3 Leaning(Vector3 side, float degrees, RandomSource& random) {
    // Equal slices of height cut equal areas from a sphere, so an even draw of the cosine spreads
    // directions evenly.
    const float along = random.Range(std::cos(Radians(degrees)), 1.0f);
    return Axis::forward * along + side * std::sqrt(std::max(0.0f, 1 - along * along));
}

}  // namespace

void Describe(EnumDescription<EmitterShape>& type) {
    type.Values({"Cone", "Sphere", "Circle", "Box"});
}

void Emitter::Describe(Description<Emitter>& type) {
    type.Field("shape", &Emitter::shape);
    type.Field("offset", &Emitter::offset);
    type.Field("radius", &Emitter::radius).AtLeast(0);
    type.Field("fromEdge", &Emitter::fromEdge);
    type.Field("angle", &Emitter::angle).Range(0, 180);
    type.Field("size", &Emitter::size).AtLeast(0);
}

Ray Emitter::Pick(RandomSource& random) const {
    if (shape == EmitterShape::Sphere) {
        const Vector3 outward = random.OnUnitSphere();
        // Volume grows with the cube of the radius; without the cube root, births would crowd the
        // centre.
        return {offset + outward * radius * (fromEdge ? 1 : std::cbrt(random.Value())), outward};
    }
    const Vector3 side = Around(random);
    if (shape == EmitterShape::Box) {
        const Vector3 within{random.Value(), random.Value(), random.Value()};
        return {offset + (within - 0.5f) * size, Leaning(side, angle, random)};
    }
    // Area grows with the square: a draw of 0.25 lands at half the radius, which encloses a
    // quarter of the disc.
    const Vector3 onDisc = offset + side * radius * (fromEdge ? 1 : std::sqrt(random.Value()));
    return {onDisc, shape == EmitterShape::Circle ? side : Leaning(side, angle, random)};
}

void Burst::Describe(Description<Burst>& type) {
    type.Field("time", &Burst::time).AtLeast(0);
    type.Field("count", &Burst::count).Range(0, 10000);
    type.Field("cycles", &Burst::cycles).Range(1, 1000);
    // BurstCount divides by this, so zero must stay out.
    type.Field("interval", &Burst::interval).AtLeast(0.001);
}

}  // namespace Engine
