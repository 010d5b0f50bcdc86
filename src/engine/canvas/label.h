#pragma once

#include "engine/canvas/graphic.h"
#include "engine/canvas/text_layout.h"

namespace Engine {

/// Which sides of its RectTransform a label sets to the size of its text.
enum class LabelFit { None, Width, Height, Both };

void Describe(EnumDescription<LabelFit>& type);

/// Moves one character away from its place, about its own middle.
struct CharacterPose {
    Vector2 offset;
    float scale = 1;
    float angle = 0;  ///< degrees anticlockwise
    Color tint;
};

/// Text in UTF-8. It may hold `<icon=coin>` (the sprite sprites/coin), `<color=FFC62E>…</color>` and
/// `<link=id>…</link>`; anything else in angle brackets is shown as it stands.
class Label : public Graphic {
public:
    static void Describe(Description<Label>& type);

    const std::string& Text() const { return _text; }
    void SetText(std::string_view text);
    /// The height of the em in canvas units, before any shrinking.
    float FontSize() const { return _size; }
    void SetFontSize(float size);
    Alignment GetAlignment() const { return _align; }
    void SetAlignment(Alignment alignment);

    /// The text as it is set in the present area.
    const TextLayout& Layout();
    /// The id of the link shown at that pixel, if there is one.
    std::optional<std::string> LinkAt(Vector2 pixel);
    /// Indices count the characters that are left once the tags are read. Poses outlast a change of text.
    void SetCharacterPose(int index, const CharacterPose& pose);
    void ClearCharacterPoses() { _poses.clear(); }
    /// Shows a caret before that character, or none.
    void SetCaret(std::optional<int> index) { _caret = index; }

    /// Sizes the RectTransform as `fit` says. Layout calls it.
    void FitArea();
    void OnEnable() override;
    void Paint(CanvasPainter& painter) override;

private:
    TextStyle Style() const;
    void Changed();
    void PaintGlyphs(CanvasPainter& painter, const Ink& ink, bool isFace) const;
    void PaintGlyph(CanvasPainter& painter, const PlacedGlyph& glyph, Ink ink, bool isFace) const;

    std::string _text;
    float _size = 28;
    float _minSize = 0;
    Alignment _align = Alignment::Centre;
    bool _wrap = true;
    float _lineHeight = 1.25f;
    bool _tags = true;
    std::string _language;
    LabelFit _fit = LabelFit::None;
    std::vector<CharacterPose> _poses;
    std::optional<int> _caret;
    TextLayout _layout;
    bool _stale = true;
};

}  // namespace Engine
