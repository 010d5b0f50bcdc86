/*
 * Builds layers of shapes from a sprite's description and measures signed distances to them,
 * negative inside. Loading reduces each shape to a box, a polygon or a line, the only forms that
 * the distance functions know, and gathers shapes into layers by colour. The order of the shapes
 * matters: a shape without a colour joins the layer before it, and a cut takes only from what that
 * layer already holds. A sprite can also fit its parts into an area, stretching the middle while
 * the border keeps its proportions.
 */
#include "engine/canvas/sprite.h"

#include <limits>

namespace Engine {
namespace {

constexpr float far = std::numeric_limits<float>::max();
constexpr double largest = 2000;
constexpr float degreesPerArcPiece = 6;

// Zero degrees points up and 90 points along positive x.
Vector2 OnDial(Vector2 centre, float radius, float degrees) {
    return centre + radius * Vector2(std::sin(Radians(degrees)), std::cos(Radians(degrees)));
}

/// The same shape as a box, a polygon or a line.
SpriteShape Reduced(SpriteShape shape) {
    if (const auto circle = shape.circle) {
        // A circle of radius 5 is a box of 10 by 10, given by its centre, with corners rounded by
        // 5.
        shape.box = Vector4(circle->x, circle->y, Vector2(2 * circle->z));
        shape.round = circle->z;
    }
    if (const auto& arc = shape.arc; !arc.empty()) {
        // A quarter circle gets 16 pieces and so 17 points. The extra piece keeps the division
        // below valid when both angles are equal.
        const float pieces = std::ceil(std::abs(arc[4] - arc[3]) / degreesPerArcPiece) + 1;
        for (float i = 0; i <= pieces; ++i) {
            shape.line.push_back(OnDial({arc[0], arc[1]}, arc[2], Lerp(arc[3], arc[4], i / pieces)));
        }
    }
    if (const auto& star = shape.star; !star.empty()) {
        // Corners alternate between the outer and the inner radius, starting at the top: 5 points
        // make 10 corners, 36 degrees apart.
        for (int i = 0; i < 2 * static_cast<int>(star[4]); ++i) {
            shape.polygon.push_back(OnDial({star[0], star[1]}, star[2 + i % 2], static_cast<float>(i) * 180 / star[4]));
        }
    }
    // Rounding cannot exceed half the shorter side: a box of 10 by 4 with a rounding of 5 gets 2.
    if (shape.box) shape.round = std::min({shape.round, shape.box->z / 2, shape.box->w / 2});
    return shape;
}

float DistanceToBox(Vector2 point, Vector4 box, float round) {
    // Measures from the box shrunk by the rounding, which is taken off again at the end. For a 10
    // by 4 box at the origin with a rounding of 1, the point (7, 0) gives (3, -1), then 3 - 1 = 2.
    const Vector2 beyond = glm::abs(point - Vector2(box)) - Vector2(box.z, box.w) / 2.0f + round;
    return Length(glm::max(beyond, 0.0f)) + std::min(std::max(beyond.x, beyond.y), 0.0f) - round;
}

float DistanceToLine(Vector2 point, std::span<const Vector2> line) {
    // Compares squares, so that a single root at the end is enough.
    float nearest = far;
    for (std::size_t i = 1; i < line.size(); ++i) {
        nearest = std::min(nearest, SquaredDistanceToEdge(point, line[i - 1], line[i]));
    }
    return std::sqrt(nearest);
}

float DistanceToPolygon(Vector2 point, std::span<const Vector2> corners) {
    float nearest = far;
    bool inside = false;
    // Starting from the last corner closes the outline. There must be at least one corner.
    Vector2 from = corners.back();
    for (const Vector2& to : corners) {
        nearest = std::min(nearest, SquaredDistanceToEdge(point, from, to));
        // A corner level with the point counts as below for both of its edges, so a crossing there
        // is not counted twice. A level edge never spans, which keeps the division in the next
        // step from being by zero.
        const bool spans = (from.y > point.y) != (to.y > point.y);
        // Each edge crossed to the right of the point flips the answer; an odd number means
        // inside.
        inside ^= spans && point.x < Lerp(from.x, to.x, InverseLerp(from.y, to.y, point.y));
        from = to;
    }
    return inside ? -std::sqrt(nearest) : std::sqrt(nearest);
}

// Expects a reduced shape: a bare circle, arc or star would arrive at the polygon with no corners.
// Rounding makes a polygon larger, whereas a box keeps its size.
float DistanceToShape(Vector2 point, const SpriteShape& shape) {
    if (shape.box) return DistanceToBox(point, *shape.box, shape.round);
    if (!shape.line.empty()) return DistanceToLine(point, shape.line) - shape.width / 2;
    return DistanceToPolygon(point, shape.polygon) - shape.round;
}

void Enclose(Rect& bounds, const SpriteShape& shape) {
    const auto include = [&](Vector2 centre, Vector2 reach) {
        bounds = {glm::min(bounds.min, centre - reach), glm::max(bounds.max, centre + reach)};
    };
    if (shape.box) include(*shape.box, Vector2(shape.box->z, shape.box->w) / 2.0f);
    for (const Vector2& point : shape.line) include(point, Vector2(shape.width / 2));
    for (const Vector2& point : shape.polygon) include(point, Vector2(shape.round));
}

bool Surrounds(const SpriteLayer& outer, const Rect& bounds) {
    // The centre is tested against the shapes themselves, so a layer in the middle of a hole is
    // not surrounded.
    return outer.bounds.Contains(bounds.min) && outer.bounds.Contains(bounds.max) &&
           outer.Distance(bounds.Centre()) < 0;
}

void CheckShape(const SpriteShape& shape) {
    // Holds for shapes as they are read; reducing a circle, an arc or a star adds a second form
    // beside the first.
    const int kinds = shape.box.has_value() + shape.circle.has_value() + !shape.polygon.empty() + !shape.line.empty() +
                      !shape.arc.empty() + !shape.star.empty();
    if (kinds != 1) throw Error("expected exactly one of box, circle, polygon, line, arc and star");
    if (shape.box && (shape.box->z <= 0 || shape.box->w <= 0)) throw Error("expected a box with a width and a height");
    if (shape.circle && shape.circle->z <= 0) throw Error("expected a circle with a radius");
    if (shape.line.size() == 1) throw Error("expected a line of at least 2 points");
    if (!shape.polygon.empty() && shape.polygon.size() < 3) throw Error("expected a polygon of at least 3 points");
    if (!shape.arc.empty() && shape.arc.size() != 5) throw Error("expected an arc as [x, y, radius, from, to]");
    if (!shape.star.empty() && (shape.star.size() != 5 || shape.star[4] < 2)) {
        throw Error("expected a star as [x, y, outer radius, inner radius, points], with at least 2 points");
    }
    // A colour would start a new layer, where the cut would find nothing to take away.
    if (shape.cut && shape.color) throw Error("a shape that is cut out has no colour");
}

}  // namespace

float SquaredDistanceToEdge(Vector2 point, Vector2 from, Vector2 to) {
    // Plain numbers, because this is the inner loop of every distance field, in unoptimised builds too.
    const float edgeX = to.x - from.x;
    const float edgeY = to.y - from.y;
    const float x = point.x - from.x;
    const float y = point.y - from.y;
    const float along = x * edgeX + y * edgeY;
    const float whole = edgeX * edgeX + edgeY * edgeY;
    // The nearest point is held between the two ends. An edge of no length has an along of 0 and
    // takes the first case, so nothing is divided by zero.
    const float t = along <= 0 ? 0 : along >= whole ? 1 : along / whole;
    return (x - t * edgeX) * (x - t * edgeX) + (y - t * edgeY) * (y - t * edgeY);
}

void SpriteShape::Describe(Description<SpriteShape>& type) {
    type.Field("box", &SpriteShape::box).Range(-largest, largest);
    type.Field("circle", &SpriteShape::circle).Range(-largest, largest);
    type.Field("polygon", &SpriteShape::polygon).Range(-largest, largest);
    type.Field("line", &SpriteShape::line).Range(-largest, largest);
    type.Field("arc", &SpriteShape::arc).Range(-largest, largest);
    type.Field("star", &SpriteShape::star).Range(-largest, largest);
    type.Field("round", &SpriteShape::round).Range(0, largest);
    type.Field("width", &SpriteShape::width).Above(0).AtMost(largest);
    type.Field("color", &SpriteShape::color);
    type.Field("colorBelow", &SpriteShape::colorBelow);
    type.Field("cut", &SpriteShape::cut);
    type.Check(&CheckShape);
}

float SpriteLayer::Distance(Vector2 point) const {
    float distance = far;
    for (const SpriteShape& shape : shapes) {
        const float own = DistanceToShape(point, shape);
        // A point 3 deep inside a cut is at least 3 outside the layer. A later shape can fill the
        // hole again.
        distance = shape.cut ? std::max(distance, -own) : std::min(distance, own);
    }
    return distance;
}

void Sprite::Describe(Description<Sprite>& type) {
    type.Field("size", &Sprite::size).Range(1, largest);
    type.Field("border", &Sprite::border).AtLeast(0);
    type.Field("shapes", &Sprite::_shapes).Required();
}

void Sprite::OnLoaded(AssetLibrary&) {
    if (_shapes.front().cut) throw Error("the first shape has nothing to be cut out of");
    // Fit divides by the size of this middle, so it must be above zero on both axes.
    if (2 * border >= std::min(size.x, size.y)) throw Error("the border leaves no middle to stretch");
    for (const SpriteShape& shape : _shapes) {
        if (_layers.empty() || shape.color) {
            const Color top = shape.color.value_or(Color());
            // The bounds start inside out, so that the first shape enclosed sets them.
            _layers.push_back({{}, {Vector2(far), Vector2(-far)}, top, shape.colorBelow.value_or(top)});
        }
        SpriteLayer& layer = _layers.back();
        layer.shapes.push_back(Reduced(shape));
        // A cut can only take away, so it does not widen the bounds.
        if (!shape.cut) Enclose(layer.bounds, layer.shapes.back());
    }
    // Waits until all layers are complete, because their bounds grow with each shape. A layer is
    // compared only with those before it.
    for (auto layer = _layers.begin(); layer != _layers.end(); ++layer) {
        layer->isInner =
            std::any_of(_layers.begin(), layer, [&](auto& outer) { return Surrounds(outer, layer->bounds); });
    }
}

float Sprite::ScaleIn(const Rect& area) const {
    // With a border the scale is at most 1 and drops only where two borders do not fit: a border
    // of 10 in a width of 15 gives 0.75. Without one the whole sprite grows or shrinks to fit,
    // keeping its proportions.
    const Vector2 scale = area.Size() / (border > 0 ? Vector2(2 * border) : size);
    return std::min({scale.x, scale.y, border > 0 ? 1 : far});
}

Rect Sprite::Fit(const Rect& part, const Rect& area) const {
    const float scale = ScaleIn(area);
    const Vector2 middle = size / 2.0f - border;
    const Vector2 stretch = border > 0 ? area.Size() / 2.0f - size / 2.0f * scale : Vector2();
    const auto fit = [&](Vector2 point) {
        // Points are measured from the sprite's middle. For a size of 40, a border of 10 and an
        // area of 100, the middle reaches 10 and the stretch is 30: 5 goes to 20, 10 to 40 and the
        // edge at 20 to 50, so the border is still 10 wide.
        return area.Centre() + point * scale + glm::clamp(point / middle, -1.0f, 1.0f) * stretch;
    };
    return {fit(part.min), fit(part.max)};
}

}  // namespace Engine
