/*
 * Sets text in its area and paints it glyph by glyph, with icons, links, poses and a caret.
 * Setters only mark the layout as stale; Layout does the work when someone asks, shaping the text
 * for new content or style and arranging it for a new area too. Paint brings the layout up to date
 * once, and the const helpers then read it as it stands. A fitted label works the other way round:
 * its text decides the size of its RectTransform.
 */
#include "engine/canvas/label.h"

#include "engine/canvas/canvas_painter.h"
#include "engine/canvas/canvas_world.h"
#include "engine/scene/runtime.h"

namespace Engine {
namespace {

constexpr float iconSize = 1.15f;    ///< ems
constexpr float caretWidth = 0.09f;  ///< ems
constexpr float caretBlinkSeconds = 1;

Matrix4 MatrixOf(const CharacterPose& pose, Vector2 centre) {
    // Read from the right: the centre goes to the origin, the pose scales and turns there, and the
    // result goes back with the offset added.
    return Compose({centre + pose.offset, 0}, AngleAxis(pose.angle, Axis::forward), Vector3(pose.scale)) *
           Compose({-centre, 0}, {}, Vector3(1));
}

}  // namespace

void Describe(EnumDescription<LabelFit>& type) {
    type.Values({"None", "Width", "Height", "Both"});
}

void Label::Describe(Description<Label>& type) {
    type.Base<Graphic>();
    type.Field("text", &Label::_text);
    type.Field("size", &Label::_size).Above(0);
    type.Field("minSize", &Label::_minSize).AtLeast(0);
    type.Field("align", &Label::_align);
    type.Field("wrap", &Label::_wrap);
    type.Field("lineHeight", &Label::_lineHeight).Above(0);
    type.Field("tags", &Label::_tags);
    type.Field("language", &Label::_language);
    type.Field("fit", &Label::_fit);
}

TextStyle Label::Style() const {
    // A width taken from the text cannot also decide where its lines break, so fitting it turns
    // wrapping off. Shrinking is off for any fit, as the area follows the text.
    const bool fitsWidth = _fit == LabelFit::Width || _fit == LabelFit::Both;
    return {_size, _align, _wrap && !fitsWidth, _fit == LabelFit::None ? _minSize : 0, _lineHeight, _tags, _language};
}

void Label::SetText(std::string_view text) {
    if (text == _text) return;
    _text = text;
    Changed();
}

void Label::SetFontSize(float size) {
    // Kept above 0 because PaintGlyph divides by it.
    _size = std::max(size, 0.001f);
    Changed();
}

void Label::SetAlignment(Alignment alignment) {
    _align = alignment;
    Changed();
}

void Label::OnEnable() {
    Changed();
}

void Label::Changed() {
    _stale = true;
    // A fitted label's new size can move its neighbours, so the canvas must be laid out again.
    if (_fit != LabelFit::None) GetRuntime().Get<CanvasWorld>().Invalidate();
}

const TextLayout& Label::Layout() {
    const TextStyle style = Style();
    // Joined with the old value, so that a change marked earlier is not lost when the fonts and
    // style are still current.
    _stale |= _layout.IsOutdated(GetRuntime().Get<Fonts>(), style);
    if (_stale) _layout.Shape(GetRuntime(), _text, style);
    const Rect area = Area();
    // The exchange comes first so that the flag is cleared on each call. An area that alone has
    // changed needs no new shaping.
    if (std::exchange(_stale, false) || area != _layout.Area()) _layout.Arrange(area, style);
    return _layout;
}

void Label::FitArea() {
    auto* rect = _fit == LabelFit::None ? nullptr : Object().Find<RectTransform>();
    if (!rect) return;
    // Measured before either side is set. With Height, the lines have been broken at the present
    // width.
    const Vector2 extent = Layout().Extent();
    if (_fit != LabelFit::Height) rect->SetLength(0, extent.x);
    if (_fit != LabelFit::Width) rect->SetLength(1, extent.y);
}

std::optional<std::string> Label::LinkAt(Vector2 pixel) {
    const std::optional<Vector2> point = ScreenToLocal(Object(), pixel);
    const std::string* link = point ? Layout().LinkAt(*point) : nullptr;
    return link ? std::optional(*link) : std::nullopt;
}

void Label::SetCharacterPose(int index, const CharacterPose& pose) {
    if (index < 0) throw Error("no character has the index {}", index);
    // Characters skipped over get resting poses: index 4 on an empty list makes five.
    if (index >= std::ssize(_poses)) _poses.resize(index + 1);
    _poses[index] = pose;
}

void Label::Paint(CanvasPainter& painter) {
    Layout();
    // Each layer goes over the whole text before the next, so one character's outline cannot cover
    // its neighbour's face.
    if (const auto ink = ShadowInk()) PaintGlyphs(painter, *ink, false);
    if (const auto ink = OutlineInk()) PaintGlyphs(painter, *ink, false);
    PaintGlyphs(painter, FaceInk(), true);
    // Visible for the first 0.6 of each blink.
    if (_caret && Repeat(Time().UnscaledNow(), caretBlinkSeconds) < 0.6f * caretBlinkSeconds) {
        const Rect caret = _layout.CaretAt(*_caret);
        const Vector2 half(caretWidth * _layout.FontSize() / 2, 0);
        painter.PaintBox({caret.min - half, caret.max + half}, half.x, FaceInk());
    }
}

void Label::PaintGlyphs(CanvasPainter& painter, const Ink& ink, bool isFace) const {
    const Brush brush = painter.brush;
    for (const PlacedGlyph& glyph : _layout.Glyphs()) {
        if (glyph.isBlank) continue;
        if (glyph.character < std::ssize(_poses)) {
            const CharacterPose& pose = _poses[glyph.character];
            painter.brush.toWorld *= MatrixOf(pose, _layout.CellOf(glyph).Centre());
            // Shadow and outline take only the tint's alpha: they fade with the character but keep
            // their colour.
            painter.brush.tint = brush.tint * (isFace ? pose.tint : Color().WithAlpha(pose.tint.a));
        }
        PaintGlyph(painter, glyph, ink, isFace);
        // Undoes the pose, which would otherwise carry over to the next glyph.
        painter.brush = brush;
    }
}

void Label::PaintGlyph(CanvasPainter& painter, const PlacedGlyph& glyph, Ink ink, bool isFace) const {
    const float size = _layout.FontSize();
    const Rect cell = _layout.CellOf(glyph);
    // A tag's colour replaces both ends of the gradient. An icon without one gets the default
    // colour, not the label's.
    if (isFace && (glyph.color || glyph.icon)) ink.top = ink.bottom = glyph.color.value_or(Color());
    // An outline keeps its proportion to text that has shrunk.
    ink.grow *= size / _size;
    // A label of size 28 shrunk to 14 has an outline of 4 painted as 2, and its shadow's offset
    // halved.
    ink.offset *= size / _size;
    if (!glyph.icon) return painter.PaintGlyph(glyph.glyph, glyph.origin + glyph.offset * size, size, cell, ink);
    // A square around the middle of the cell: at a size of 20 it is 23 wide.
    const Rect place{cell.Centre() - iconSize * size / 2, cell.Centre() + iconSize * size / 2};
    isFace ? painter.PaintSprite(*glyph.icon, place, ink) : painter.PaintSilhouette(*glyph.icon, place, ink);
}

}  // namespace Engine
