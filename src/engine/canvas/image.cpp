/*
 * Paints a sprite, a rounded box or a plain texture, each over the shadow and outline from
 * Graphic. Image::Paint first turns the fill amount into a smaller box or into a cut set on the
 * painter's effects, then hands over to the sprite or the box path. The box is built up in layers:
 * backing, lip, shaded face, gloss. The effects must be set before the first layer is painted, so
 * that they hold for each one.
 */
#include "engine/canvas/image.h"

#include "engine/canvas/canvas_painter.h"
#include "engine/render/texture.h"

namespace Engine {
namespace {

/// Darkens toward a richer hue, where plain dimming would turn yellow muddy and white grey.
Color Deepened(Color color, float amount) {
    const Vector3 plain(color.ToVector());
    const float paleness = std::min({color.r, color.g, color.b});
    // Squaring leaves 0 and 1 alone and lowers what lies between. Pure yellow has paleness 0 and
    // becomes (0.8, 0.8, 0); white has paleness 1 and becomes the bluish (0.56, 0.63, 0.84).
    const Vector3 deep = glm::pow(plain, Vector3(2)) * Lerp(Vector3(0.8f), Vector3(0.56f, 0.63f, 0.84f), paleness);
    const Vector3 mixed = Lerp(plain, deep, amount);
    return {mixed.r, mixed.g, mixed.b, color.a};
}

bool IsRound(FillDirection direction) {
    return direction == FillDirection::Clockwise || direction == FillDirection::Anticlockwise;
}

Rect FilledPart(Rect area, FillDirection direction, float amount) {
    // What is cut away: 200 wide at 0.25 loses 150, on the right for Right and on the left for
    // Left. The round directions match no case and get the whole area back.
    const Vector2 empty = area.Size() * (1 - amount);
    if (direction == FillDirection::Right) area.max.x -= empty.x;
    if (direction == FillDirection::Left) area.min.x += empty.x;
    if (direction == FillDirection::Up) area.max.y -= empty.y;
    if (direction == FillDirection::Down) area.min.y += empty.y;
    return area;
}

}  // namespace

void Describe(EnumDescription<FillDirection>& type) {
    type.Values({"Right", "Left", "Up", "Down", "Clockwise", "Anticlockwise"});
}

void Image::Describe(Description<Image>& type) {
    type.Base<Graphic>();
    type.Field("sprite", &Image::_sprite);
    type.Field("fillAmount", &Image::_fillAmount).Range(0, 1);
    type.Field("fillDirection", &Image::fillDirection);
    type.Field("fillStart", &Image::fillStart).Range(-360, 360);
    type.Field("round", &Image::round).AtLeast(0);
    type.Field("shade", &Image::shade).Range(0, 1);
    type.Field("lip", &Image::lip).AtLeast(0);
    type.Field("gloss", &Image::gloss).Range(0, 1);
    type.Field("softness", &Image::softness).AtLeast(0);
    type.Field("vignette", &Image::vignette);
}

void Image::Paint(CanvasPainter& painter) {
    if (_fillAmount <= 0) return;
    const Rect area = Area();
    if (_fillAmount < 1 && IsRound(fillDirection)) {
        // In turns, so a start of 90 degrees is 0.25. The sign of the second number carries the
        // direction.
        painter.effects.sector = {fillStart / 360,
                                  fillDirection == FillDirection::Clockwise ? _fillAmount : -_fillAmount};
    }
    // A box shrinks, which keeps the end of a bar round; a sprite is cut.
    if (!_sprite) return PaintBox(painter, FilledPart(area, fillDirection, _fillAmount));
    if (_fillAmount < 1 && !IsRound(fillDirection)) {
        // The cut is measured on the rectangle that Fit gives for the whole sprite, not on the
        // area, which may have another shape.
        const Rect whole = _sprite->Fit({-_sprite->size / 2.0f, _sprite->size / 2.0f}, area);
        painter.effects.part = FilledPart(whole, fillDirection, _fillAmount);
    }
    PaintSprite(painter, area);
}

void Image::PaintSprite(CanvasPainter& painter, const Rect& area) const {
    if (const auto ink = ShadowInk()) painter.PaintSilhouette(*_sprite, area, *ink);
    if (const auto ink = OutlineInk()) painter.PaintSilhouette(*_sprite, area, *ink);
    painter.PaintSprite(*_sprite, area, FaceInk());
}

void Image::PaintBox(CanvasPainter& painter, const Rect& area) const {
    Ink face = FaceInk();
    face.softness = softness;
    // A vignette replaces the other layers: no shadow, outline, lip, shade or gloss is painted
    // with it.
    if (vignette) return painter.PaintVignette(area, round, face);
    // The bottom alone is tested, since FaceInk makes the top opaque.
    const bool isOpaque = face.bottom.a >= 1 && softness == 0;
    PaintBacking(painter, area, round, isOpaque);

    if (lip > 0) {
        // Taken before shade changes face.bottom below, so the lip's colour does not depend on the
        // shade.
        const Color edge = Deepened(face.bottom, 0.85f);
        painter.PaintBox(area, round,
                         {.top = edge, .bottom = edge, .hidden = isOpaque ? std::optional(lip) : std::nullopt});
    }
    // The lip's box fills the whole area and the face covers it from `lip` upward: with a lip of
    // 6, a box from 0 to 50 shows its face from 6 to 50. A lip taller than the box leaves a face
    // of no height instead of an inverted one.
    const Rect top{{area.min.x, std::min(area.min.y + lip, area.max.y)}, area.max};
    face.bottom = Deepened(face.bottom, shade);
    painter.PaintBox(top, round, face);
    if (gloss > 0) PaintGloss(painter, top);
}

// Covers the upper half of the face, inset more at the sides when the corners are rounder. A pill
// 50 high has a radius of 25 and a margin of 4, so each side is inset by 9.5.
void Image::PaintGloss(CanvasPainter& painter, const Rect& face) const {
    const float shorter = std::min(face.Size().x, face.Size().y);
    const float radius = std::min(round, shorter / 2);
    const float margin = std::min(shorter * 0.08f, 5.0f);
    const float side = margin + radius * 0.22f;
    const Rect shine{{face.min.x + side, face.Centre().y}, face.max - Vector2(side, margin)};
    painter.PaintBox(shine, radius - margin, {Color().WithAlpha(gloss), Color().WithAlpha(gloss * 0.15f)});
}

void RawImage::Describe(Description<RawImage>& type) {
    type.Base<Graphic>();
    type.Field("texture", &RawImage::_texture);
    type.Field("uvMin", &RawImage::_uvMin);
    type.Field("uvMax", &RawImage::_uvMax);
    type.Field("round", &RawImage::round).AtLeast(0);
}

void RawImage::SetUvRect(Rect part) {
    _uvMin = part.min;
    _uvMax = part.max;
}

void RawImage::Paint(CanvasPainter& painter) {
    // Without a texture not even the shadow and outline are painted.
    if (!_texture) return;
    PaintBacking(painter, Area(), round, false);
    painter.PaintTexture(*_texture, UvRect(), Area(), round, FaceInk());
}

}  // namespace Engine
