/*
 * Supplies what canvas drawables share: their described fields and the inks for shadow, outline
 * and face. Painting goes from back to front, so shadow and outline come before the face, and
 * either is left out when its ink is empty. PaintBacking does this for rounded boxes, while other
 * shapes hand the same inks to the painter themselves.
 */
#include "engine/canvas/graphic.h"

#include "engine/canvas/canvas_painter.h"
#include "engine/render/material.h"

namespace Engine {

void GraphicOutline::Describe(Description<GraphicOutline>& type) {
    type.Field("width", &GraphicOutline::width).AtLeast(0);
    type.Field("color", &GraphicOutline::color);
}

void GraphicShadow::Describe(Description<GraphicShadow>& type) {
    type.Field("offset", &GraphicShadow::offset);
    type.Field("blur", &GraphicShadow::blur).AtLeast(0);
    type.Field("color", &GraphicShadow::color);
}

void Graphic::Describe(Description<Graphic>& type) {
    type.ExecutionOrder(engineOrder);
    type.Field("color", &Graphic::_color);
    type.Field("colorBelow", &Graphic::colorBelow);
    type.Field("outline", &Graphic::outline);
    type.Field("shadow", &Graphic::shadow);
    type.Field("material", &Graphic::_material);
    type.Field("blocksPointer", &Graphic::_blocksPointer);
}

// The top is forced to full alpha but colorBelow keeps its own, so the alpha of the bottom tells
// whether the face is opaque.
Ink Graphic::FaceInk() const {
    return {_color.WithAlpha(1), colorBelow.value_or(_color.WithAlpha(1))};
}

std::optional<Ink> Graphic::ShadowInk() const {
    if (!shadow.IsShown()) return std::nullopt;
    // Grown by the outline's width, so that the shadow fits the shape with its line around it.
    return Ink{.top = shadow.color,
               .bottom = shadow.color,
               .grow = outline.width,
               .softness = shadow.blur,
               .offset = shadow.offset,
               .fadesFirst = true};
}

std::optional<Ink> Graphic::OutlineInk() const {
    if (outline.width <= 0) return std::nullopt;
    return Ink{.top = outline.color, .bottom = outline.color, .grow = outline.width, .hollow = 1};
}

void Graphic::PaintBacking(CanvasPainter& painter, const Rect& box, float round, bool faceIsOpaque) const {
    if (auto ink = ShadowInk()) {
        // The length of the offset: (3, -4) gives 5. Under a face that can be seen through, it
        // stays unset.
        if (faceIsOpaque) ink->hidden = Length(shadow.offset);
        painter.PaintBox(box, round, *ink);
    }
    if (const auto ink = OutlineInk()) painter.PaintBox(box, round, *ink);
}

}  // namespace Engine
