/*
 * Models a body as rounded lumps melted into one distance field, negative inside. Add places the
 * lumps, DistanceTo gives the field, and Attach colours a vertex and ties it to bones by how near
 * each lump is.
 */
#include "engine/render/figures/flesh.h"

namespace Engine {
namespace {

float SmoothMin(float a, float b, float blend) {
    // Equal distances of 0 with a blend of 0.1 give -0.01 / 0.4 = -0.025. With a blend of 0 the
    // overlap is never above 0, so nothing is divided by it.
    const float overlap = blend - std::abs(a - b);
    return std::min(a, b) - (overlap > 0 ? overlap * overlap / (4 * blend) : 0);
}

}  // namespace

void Flesh::Add(const FigurePart& part, int bone, const Matrix4& bindPose) {
    const Matrix4 toModel = bindPose * Compose(part.from, Quaternion(), part.stretch);
    // Divided by the stretch because toModel multiplies it back in, which brings the far end to
    // `to`.
    const Vector3 span = (part.to.value_or(part.from) - part.from) / part.stretch;
    const float shrink = std::min({part.stretch.x, part.stretch.y, part.stretch.z});

    Bounds local = Bounds::Around({}, Vector3(2 * part.radius.x));
    local.Include(Bounds::Around(span, Vector3(2 * part.radius.y)));
    const Bounds bounds = local.Transformed(toModel).Expanded(part.blend);
    if (_lumps.empty()) _bounds = bounds;
    _bounds.Include(bounds);

    _lumps.push_back({glm::inverse(toModel), Normalized(span), Length(span), shrink, part.radius, part.bevel,
                      part.blend, part.color, bone});
}

float Flesh::Lump::DistanceTo(Vector3 point) const {
    const Vector3 local(toLocal * Vector4(point, 1));
    // A lump without length has no usable axis and is a ball of the first radius.
    if (length <= shortestDirection) return (Length(local) - radius.x) * shrink;

    const float along = Dot(local, axis);
    const float across = Length(local - axis * along);
    const float taper = (radius.y - radius.x) / length;
    if (bevel > 0) {
        const float girth = radius.x + taper * std::clamp(along, 0.0f, length);
        const Vector2 beyond = Vector2(across - girth, std::abs(along - length / 2) - length / 2) + bevel;
        return (Length(glm::max(beyond, 0.0f)) + std::min(std::max(beyond.x, beyond.y), 0.0f) - bevel) * shrink;
    }
    // Of all the balls along the axis, the nearest lies toward the thick end.
    const float lean = taper / std::sqrt(std::max(1 - taper * taper, 0.0001f));
    // With radii of 0.4 and 0.1 over 0.5, the taper is -0.6 and the lean -0.75, so a point 0.4
    // along and 0.2 across is nearest to the ball at 0.25.
    const float nearest = std::clamp(along + across * lean, 0.0f, length);
    return (Length(Vector2(across, along - nearest)) - radius.x - taper * nearest) * shrink;
}

float Flesh::DistanceTo(Vector3 point) const {
    float distance = std::numeric_limits<float>::max();
    // Each lump melts into those before it by its own blend, so their order matters.
    for (const Lump& lump : _lumps) distance = SmoothMin(distance, lump.DistanceTo(point), lump.blend);
    return distance;
}

void Flesh::Attach(Vertex& vertex, float softness) const {
    std::vector<float> distances;
    for (const Lump& lump : _lumps) distances.push_back(lump.DistanceTo(vertex.position));
    const float nearest = std::ranges::min(distances);

    std::vector<float> holds(std::ranges::max(_lumps, {}, &Lump::bone).bone + 1);
    Color color{0, 0, 0, 0};
    float total = 0;
    for (std::size_t i = 0; i < _lumps.size(); ++i) {
        // The nearest lump holds with 1, and one that is `softness` further away with about 0.37.
        // At least one lump must have been added.
        const float hold = std::exp((nearest - distances[i]) / softness);
        // Lumps on one bone do not add up their hold, though each adds to the colour.
        holds[_lumps[i].bone] = std::max(holds[_lumps[i].bone], hold);
        color = color + _lumps[i].color * hold;
        total += hold;
    }
    vertex.color = color * (1 / total);

    for (int i = 0; i < 4; ++i) {
        const auto strongest = std::ranges::max_element(holds);
        vertex.bones[i] = static_cast<std::uint8_t>(strongest - holds.begin());
        // Zeroing the strongest lets the next pass find another bone; spare places get a weight of
        // 0.
        vertex.weights[i] = std::exchange(*strongest, 0.0f);
    }
    // Brings the kept weights back to a sum of 1: holds of 1 and 0.37 become 0.73 and 0.27.
    vertex.weights /= glm::dot(vertex.weights, Vector4(1));
}

}  // namespace Engine
