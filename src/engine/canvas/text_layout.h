#pragma once

#include <optional>

#include "engine/canvas/fonts.h"
#include "engine/canvas/rect_transform.h"
#include "engine/canvas/sprite.h"

namespace Engine {

struct TextStyle {
    float size;
    Alignment align;
    bool wrap;
    float minSize;              ///< above 0, text that does not fit shrinks as far as this
    float lineHeight;           ///< in ems
    bool tags;                  ///< false shows tags as they are written
    std::string_view language;  ///< chooses regional glyphs; empty for the language of Fonts
};

/// A glyph or an inline icon in its place.
struct PlacedGlyph {
    Glyph glyph;
    Ref<Sprite> icon;
    std::optional<Color> color;
    int character = 0;
    int link = -1;
    bool isBlank = false;
    Vector2 origin;     ///< on the baseline, in the label's space
    float advance = 0;  ///< in ems
    Vector2 offset;     ///< in ems
};

/// Reads a text's tags, shapes it, and breaks it into aligned lines. It keeps its memory from text to text.
class TextLayout {
public:
    void Shape(Runtime& runtime, std::string_view text, const TextStyle& style);
    /// Whether the language has changed since then.
    bool IsOutdated(const Fonts& fonts, const TextStyle& style) const {
        return fonts.RegionOf(style.language) != _region;
    }
    void Arrange(const Rect& area, const TextStyle& style);

    std::span<const PlacedGlyph> Glyphs() const { return _glyphs; }
    int CharacterCount() const { return static_cast<int>(_characters.size()); }
    int LineCount() const { return static_cast<int>(_lines.size()); }
    /// After shrinking.
    float FontSize() const { return _fontSize; }
    /// The room that the lines take.
    Vector2 Extent() const { return _extent; }
    /// What it was last arranged in.
    const Rect& Area() const { return _area; }

    /// As wide as the glyph's advance and one em high.
    Rect CellOf(const PlacedGlyph& glyph) const;
    /// The place between characters before that one, as a cell without width.
    Rect CaretAt(int character) const;
    const std::string* LinkAt(Vector2 point) const;

private:
    struct Line {
        std::size_t begin = 0;
        std::size_t end = 0;
        float width = 0;  ///< in ems, without the blanks at its end
        bool splitsWord = false;
    };

    void ReadTags(Runtime& runtime, std::string_view text, bool tags);
    bool ReadTag(Runtime& runtime, std::string_view tag, PlacedGlyph& pen);
    Ref<Sprite> FindIcon(Runtime& runtime, std::string_view name);
    void Append(char32_t character, const PlacedGlyph& pen);
    char32_t CharacterOf(std::size_t glyph) const { return _characters[_glyphs[glyph].character]; }
    Line NextLine(std::size_t begin, float width) const;
    /// False when the text overflows or a word had to be split.
    bool BreakLines(Vector2 room, const TextStyle& style);
    void PlaceLines(const TextStyle& style);

    std::u32string _characters;
    std::vector<PlacedGlyph> _pens;  ///< how each character is to be drawn
    std::vector<std::string> _links;
    std::map<std::string, Ref<Sprite>, std::less<>> _icons;
    std::vector<ShapedGlyph> _shaped;
    std::vector<PlacedGlyph> _glyphs;
    std::vector<Line> _lines;
    GlyphRegion _region = GlyphRegion::Japanese;
    Rect _area;
    Vector2 _extent;
    Vector2 _end;  ///< where the next character would go
    float _fontSize = 0;
};

}  // namespace Engine
