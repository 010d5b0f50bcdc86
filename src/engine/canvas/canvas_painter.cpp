/*
 * Turns painted shapes into quads held in memory, groups them into batches, and draws these in the
 * order of painting. A frame runs from `Begin` through the paint calls to `Draw`. The brush is
 * worked into the vertices as each quad is added, so it can change freely, whereas a change of
 * effects starts a new batch. Boxes may be split into strips and atlas fields trimmed, to fill
 * fewer pixels.
 */
#include "engine/canvas/canvas_painter.h"

#include "engine/canvas/canvas_shaders.h"

namespace Engine {
namespace {

// Stands for "no limit" in distances and areas.
constexpr float boundless = 1e5f;
/// Units around a shape for its smoothed edge.
constexpr float fringe = 1.5f;
// A box is split only when its hole is larger than this both ways.
constexpr float smallestHole = 40;

Rect Grown(const Rect& rect, Vector2 by) {
    return {rect.min - by, rect.max + by};
}

// Negated so that a size that is not a number counts as empty too.
bool IsEmpty(const Rect& rect) {
    return !(rect.Size().x > 0 && rect.Size().y > 0);
}

// A box of 100 by 40 with a round of 30 gets 20, half its shorter side. A negative round becomes
// 0.
float HeldRadius(const Rect& box, float round) {
    return std::max(std::min({round, box.Size().x / 2, box.Size().y / 2}), 0.0f);
}

// How far ink reaches outside its shape: a grow of 2 and a softness of 4 give 2 + 2 + 1.5 = 5.5.
float Spill(const Ink& ink) {
    return ink.grow + ink.softness / 2 + fringe;
}

// Divides by the size, so the rect must not be empty.
Vector2 ShareIn(const Rect& rect, Vector2 point) {
    return (point - rect.min) / rect.Size();
}

Vector4 AsUniform(const Rect& rect) {
    return {rect.Centre(), rect.Size() / 2.0f};
}

}  // namespace

CanvasPainter::Pipeline::Pipeline()
    : plain(canvasVertexShader, canvasFragmentShader),
      withEffects(canvasVertexShader, canvasFragmentShader, "#define EFFECTS\n"),
      geometry({sizeof(Vertex),
                {{3, offsetof(Vertex, position)},
                 {4, offsetof(Vertex, points)},
                 {2, offsetof(Vertex, uv)},
                 {4, offsetof(Vertex, color)},
                 {4, offsetof(Vertex, shape)},
                 {4, offsetof(Vertex, edge)}}}) {}

void CanvasPainter::Begin() {
    _atlas.BeginFrame();
    _vertices.clear();
    _batches.clear();
}

void CanvasPainter::PaintBox(const Rect& box, float round, const Ink& ink) {
    AddBox(box, Grown(box, Vector2(Spill(ink))), round, ink);
}

void CanvasPainter::PaintVignette(const Rect& box, float round, const Ink& ink) {
    // The outer edge is moved out of sight and the quads end at the box, which leaves only the
    // inner fade. With a softness of 10 it is centred 5 deep and runs from the rim to a depth of
    // 10.
    AddBox(box, box, round,
           {.top = ink.top,
            .bottom = ink.bottom,
            .grow = boundless,
            .softness = ink.softness,
            .hollow = ink.softness / 2});
}

void CanvasPainter::PaintSparkle(const Rect& box, const Ink& ink) {
    Add({Kind::Sparkle, box, box}, ink);
}

void CanvasPainter::PaintTexture(Texture& texture, const Rect& uv, const Rect& box, float round, const Ink& ink) {
    Add({Kind::Texture, box, box, HeldRadius(box, round), uv, &texture}, ink);
}

void CanvasPainter::PaintGlyph(Glyph glyph, Vector2 origin, float size, const Rect& cell, const Ink& ink) {
    // A mark that sits on another letter has a cell without width.
    PaintField(_atlas.Of(glyph), origin, Vector2(size), Grown(cell, {1, 0}), ink);
}

void CanvasPainter::PaintSprite(const Sprite& sprite, const Rect& area, const Ink& ink) {
    for (std::size_t i = 0; i < sprite.Layers().size(); ++i) {
        const SpriteLayer& layer = sprite.Layers()[i];
        // Layer bounds are measured from the sprite's middle, so y = 0 reads the middle of the
        // gradient. Each layer takes the tints at its own top and bottom, and the gradient runs
        // over the sprite as a whole.
        const auto tintAt = [&](float y) { return Lerp(ink.bottom, ink.top, y / sprite.size.y + 0.5f); };
        PaintLayer(sprite, i, area,
                   {layer.top * tintAt(layer.bounds.max.y), layer.bottom * tintAt(layer.bounds.min.y)});
    }
}

void CanvasPainter::PaintSilhouette(const Sprite& sprite, const Rect& area, const Ink& ink) {
    for (std::size_t i = 0; i < sprite.Layers().size(); ++i) {
        if (!sprite.Layers()[i].isInner) PaintLayer(sprite, i, area, ink);
    }
}

void CanvasPainter::PaintLayer(const Sprite& sprite, std::size_t index, const Rect& area, const Ink& ink) {
    const SpriteLayer& layer = sprite.Layers()[index];
    const Rect box = sprite.Fit(layer.bounds, area);
    if (IsEmpty(box)) return;
    if (layer.IsBox()) return PaintBox(box, layer.shapes[0].round * sprite.ScaleIn(area), ink);
    const Vector2 scale = box.Size() / layer.bounds.Size();
    // The origin is where the sprite's own zero lands: bounds from -10 at a scale of 2 in a box
    // from 30 put it at 50.
    PaintField(_atlas.Of(sprite, index), box.min - layer.bounds.min * scale, scale, box, ink);
}

void CanvasPainter::PaintField(const AtlasField& field, Vector2 origin, Vector2 scale, const Rect& shape, Ink ink) {
    if (IsEmpty(field.extent)) return;
    // From the field's units to the graphic's. Under uneven scaling the smaller scale gives the
    // distance that holds in both directions.
    const float reach = field.reach * std::min(scale.x, scale.y);
    // An edge beyond the field's reach would fill the whole quad.
    const float usable = std::max(reach - 0.6f, 0.0f);
    // With a reach of 4, 3.4 is usable: a grow of 3 stays, and a softness of 2 is then cut to 0.8.
    ink.grow = std::min(ink.grow, usable);
    ink.softness = std::min(ink.softness, 2 * (usable - ink.grow));

    const Rect whole{origin + field.extent.min * scale, origin + field.extent.max * scale};
    // Trims the margin that the ink leaves unused: a reach of 4 and a spill of 1.5 take 2.5 off
    // each side. It never grows, since the field holds nothing beyond its extent.
    const Rect drawn = Grown(whole, Vector2(std::min(Spill(ink) - reach, 0.0f)));
    // Trimmed by the same shares as the quad, or the shape would be stretched.
    const Rect uv{glm::mix(field.uv.min, field.uv.max, ShareIn(whole, drawn.min)),
                  glm::mix(field.uv.min, field.uv.max, ShareIn(whole, drawn.max))};
    Add({Kind::Field, shape, drawn, reach, uv, &_atlas.GetTexture()}, ink);
}

void CanvasPainter::AddBox(const Rect& box, const Rect& drawn, float round, const Ink& ink) {
    const float radius = HeldRadius(box, round);
    // A face that is itself fading lets its shadow through, so the covered middle is left out only
    // at full tint.
    const float hidden = brush.tint.a >= 1 ? ink.hidden.value_or(boundless) : boundless;
    const float depth = fringe + (ink.hollow ? *ink.hollow + ink.softness / 2 : hidden);
    // A rounded corner's arc comes closest to the corner on the diagonal, about 0.29 radii in
    // along each axis. At a depth of 10 a radius of 50 has 40 left, so the hole starts about 21.7
    // inside the box and its corners stay within the arc.
    const float cornerInset = 1 - std::sqrt(0.5f);
    const Rect hole = Grown(box, Vector2(-depth - cornerInset * std::max(radius - depth, 0.0f)));
    if (IsEmpty(Grown(hole, Vector2(-smallestHole / 2)))) return Add({Kind::Box, box, drawn, radius}, ink);

    // Two strips of full width, then two between them. They must not overlap, or translucent ink
    // would be blended twice.
    const Rect strips[] = {{drawn.min, {drawn.max.x, hole.min.y}},
                           {{drawn.min.x, hole.max.y}, drawn.max},
                           {{drawn.min.x, hole.min.y}, {hole.min.x, hole.max.y}},
                           {{hole.max.x, hole.min.y}, {drawn.max.x, hole.max.y}}};
    for (const Rect& strip : strips) Add({Kind::Box, box, strip, radius}, ink);
}

void CanvasPainter::Add(const Quad& quad, const Ink& ink) {
    // An empty shape must stop here, because the gradient below divides by its size.
    if (IsEmpty(quad.shape) || IsEmpty(quad.drawn)) return;
    // Must come before the vertices are pushed, since a new batch takes its first quad from their
    // present number.
    ++BatchFor(quad.texture).quads;
    const Vector4 shape(quad.shape.Size() / 2.0f, quad.radius, static_cast<float>(quad.kind));
    // Without a hollow the inner edge lies out of reach. Additive ink gets 0 in the last place and
    // so hides nothing behind it.
    const Vector4 edge(ink.grow, -ink.hollow.value_or(boundless), ink.softness, !ink.additive);
    // Comes on top of the tint that `Shown` applies: a tint alpha of 0.5 gives another factor of
    // 0.125.
    const Color fade = Color().WithAlpha(ink.fadesFirst ? std::pow(brush.tint.a, 3.0f) : 1);
    // `CoverWithIndices` relies on this order, which runs around the quad.
    for (const Vector2& corner : {Vector2(0, 0), Vector2(1, 0), Vector2(1, 1), Vector2(0, 1)}) {
        const Vector2 point = glm::mix(quad.drawn.min, quad.drawn.max, corner);
        // The offset moves the quad but not the distances from the shape's middle. The gradient is
        // not clamped, so corners outside the shape still interpolate to the right colours within
        // it.
        _vertices.push_back({brush.toWorld * Vector4(point + ink.offset, 0, 1),
                             {point + ink.offset, point - quad.shape.Centre()},
                             glm::mix(quad.uv.min, quad.uv.max, corner),
                             Shown(LerpUnclamped(ink.bottom, ink.top, ShareIn(quad.shape, point).y) * fade),
                             shape,
                             edge});
    }
}

// Tints first, then blends towards a slightly bluish grey of similar brightness, keeping alpha.
Vector4 CanvasPainter::Shown(Color color) const {
    color = color * brush.tint;
    const float grey = 0.3f * color.r + 0.55f * color.g + 0.15f * color.b;
    return Lerp(color, Color{grey * 0.94f, grey * 0.98f, grey * 1.08f, color.a}, brush.greyness).ToVector();
}

CanvasPainter::Batch& CanvasPainter::BatchFor(Texture* texture) {
    // Left empty when no effect uses it, so that graphics of different areas can share a batch.
    const Rect area = effects.sector || effects.uncovered ? _graphicArea : Rect{};
    if (!_batches.empty()) {
        Batch& last = _batches.back();
        // Only the last batch may be joined, or shapes would be drawn out of order. Quads without
        // a texture fit any batch, and one that has none yet adopts the first texture to arrive.
        if (last.effects == effects && last.graphicArea == area &&
            (!texture || !last.texture || texture == last.texture)) {
            if (texture) last.texture = texture;
            return last;
        }
    }
    return _batches.emplace_back(Batch{effects, area, texture, _vertices.size() / 4});
}

void CanvasPainter::Draw(Gl::Device& device, const Matrix4& viewProjection) {
    if (_batches.empty()) return;
    // Built at the first draw that has something to show.
    if (!_pipeline) _pipeline.emplace();
    _pipeline->geometry.SetVertices(_vertices);
    CoverWithIndices();
    for (const Batch& batch : _batches) {
        Use(batch).Set("viewProjection", viewProjection);
        (batch.texture ? *batch.texture : _atlas.GetTexture()).Bind();
        device.Apply({.blend = Blend::Premultiplied, .depthTest = batch.effects.depthTest});
        device.Draw(_pipeline->geometry, 6 * batch.firstQuad, 6 * batch.quads);
    }
}

void CanvasPainter::CoverWithIndices() {
    // Six indices serve four vertices, so 60 indices cover 40.
    const auto covered = static_cast<std::uint32_t>(_indices.size() / 6 * 4);
    if (covered >= _vertices.size()) return;
    // Goes to twice the need, so a slowly growing canvas seldom uploads again. The pattern is the
    // same for every quad, and indices are kept from frame to frame.
    for (std::uint32_t first = covered; first < 2 * _vertices.size(); first += 4) {
        for (const std::uint32_t corner : {0, 1, 2, 0, 2, 3}) _indices.push_back(first + corner);
    }
    _pipeline->geometry.SetIndices(_indices);
}

const Gl::Program& CanvasPainter::Use(const Batch& batch) const {
    const PaintEffects& used = batch.effects;
    // The depth test is missing here because `Draw` applies it through the device.
    if (!used.clip && !used.part && !used.sector && !used.uncovered) {
        _pipeline->plain.Use();
        return _pipeline->plain;
    }
    // Effects that are not set get values that cut nothing away, since one program handles them
    // all.
    constexpr Rect everything{Vector2(-boundless), Vector2(boundless)};
    const CanvasClip clip = used.clip.value_or(CanvasClip{{}, everything});
    const Gl::Program& program = _pipeline->withEffects;
    program.Use();
    program.Set("clipFromWorld", clip.fromWorld);
    program.Set("clipBox", AsUniform(clip.area));
    program.Set("clipRound", HeldRadius(clip.area, clip.round));
    program.Set("partBox", AsUniform(used.part.value_or(everything)));
    program.Set("graphicBox", AsUniform(batch.graphicArea));
    program.Set("sector", used.sector.value_or(Vector2(0, 1)));
    program.Set("uncovered", used.uncovered.value_or(1));
    return program;
}

}  // namespace Engine
