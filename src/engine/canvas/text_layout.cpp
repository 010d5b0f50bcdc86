/*
 * Turns a label's text into placed glyphs in two stages. Shape reads the tags, stores a copy of
 * the pen with each character that is left, and has the fonts turn the characters into glyphs.
 * Arrange then breaks those glyphs into lines and sets their origins. Advances stay in ems, so a
 * new area or font size needs only Arrange, while a new text needs Shape and then Arrange. The
 * queries for cells, carets and links rely on the origins and the font size that Arrange left.
 */
#include "engine/canvas/text_layout.h"

#include <limits>

#include "engine/canvas/utf8.h"
#include "engine/scene/runtime.h"

namespace Engine {
namespace {

/// Holds an icon's place. It is no blank, and the round face has it.
constexpr char32_t iconCharacter = U'|';
constexpr float iconAdvance = 1.25f;
/// Ems from the baseline to the middle of a capital, on which lines are centred.
constexpr float capitalMiddle = 0.385f;
constexpr float shrinkStep = 0.95f;
/// Forgives rounding when a label was sized to its own text.
constexpr float slack = 0.01f;

bool IsBlank(char32_t character) {
    return character == U' ' || character == U'\n' || character == U'\u3000';
}

/// Chinese and Japanese have no blanks between words. Korean has.
bool BreaksAnywhere(char32_t character) {
    return (character >= 0x2E80 && character <= 0x9FFF) || (character >= 0xFF00 && character <= 0xFFEF);
}

// A blank stays with the word before it, so a line may break after a blank but not before one.
// Next to a Chinese or Japanese character a break needs no blank, unless it would start a line
// with a mark such as "。" or end one with an opening bracket.
bool MayBreakBetween(char32_t before, char32_t after) {
    constexpr std::u32string_view neverFirst =
        U"、。，．！？：；）」』】〉》ー・…々ぁぃぅぇぉっゃゅょァィゥェォッャュョ!?,.:;)";
    constexpr std::u32string_view neverLast = U"（「『【〈《(";
    if (IsBlank(after)) return false;
    if (IsBlank(before) || before == U'-') return true;
    return (BreaksAnywhere(before) || BreaksAnywhere(after)) && neverFirst.find(after) == neverFirst.npos &&
           neverLast.find(before) == neverLast.npos;
}

}  // namespace

void TextLayout::Shape(Runtime& runtime, std::string_view text, const TextStyle& style) {
    ReadTags(runtime, text, style.tags);
    Fonts& fonts = runtime.Get<Fonts>();
    _region = fonts.RegionOf(style.language);
    fonts.Shape(_characters, _region, _shaped);

    _glyphs.clear();
    for (const ShapedGlyph& shaped : _shaped) {
        // The copied pen brings the colour, the link and the icon of the character. The lines
        // below fill in what only shaping knows.
        PlacedGlyph& glyph = _glyphs.emplace_back(_pens[shaped.character]);
        glyph.glyph = shaped.glyph;
        glyph.character = shaped.character;
        glyph.offset = shaped.offset;
        // An icon's own width replaces that of the character that holds its place, and a newline
        // takes no room.
        glyph.advance = glyph.icon ? iconAdvance : _characters[shaped.character] == U'\n' ? 0 : shaped.advance;
        glyph.isBlank = IsBlank(_characters[shaped.character]);
    }
}

void TextLayout::ReadTags(Runtime& runtime, std::string_view text, bool tags) {
    _characters.clear();
    _pens.clear();
    _links.clear();
    PlacedGlyph pen;
    while (!text.empty()) {
        // A "<" that no ">" follows, or whose tag is not understood, falls through and is taken as
        // a plain character, so "a < b" shows as it is written.
        const std::size_t close = tags && text.front() == '<' ? text.find('>') : text.npos;
        if (close != text.npos && ReadTag(runtime, text.substr(1, close - 1), pen)) {
            text.remove_prefix(close + 1);
        } else if (const char32_t character = TakeCharacter(text); character != U'\r') {
            // Carriage returns are dropped, so a CR LF pair gives one line break. Other control
            // characters, such as tabs, become spaces.
            Append(character < U' ' && character != U'\n' ? U' ' : character, pen);
        }
    }
}

// False makes the caller show the tag as text. Tags set the pen and do not nest: after two colour
// tags, a single "/color" goes back to no colour, not to the first one.
bool TextLayout::ReadTag(Runtime& runtime, std::string_view tag, PlacedGlyph& pen) {
    // Without a "=", find gives npos, and adding 1 wraps to 0. The value is then the whole tag,
    // and substr stays in range.
    const std::string_view value = tag.substr(tag.find('=') + 1);
    if (tag == "/color") {
        pen.color.reset();
    } else if (tag == "/link") {
        pen.link = -1;
    } else if (tag.starts_with("color=") && Color::Parse(value)) {
        pen.color = Color::Parse(value);
    } else if (tag.starts_with("link=")) {
        pen.link = static_cast<int>(_links.size());
        _links.emplace_back(value);
    } else if (tag.starts_with("icon=")) {
        const Ref<Sprite> icon = FindIcon(runtime, value);
        if (!icon) return false;
        Append(iconCharacter, pen);
        // Only the stored copy gets the icon. On the pen itself it would carry over to every
        // character that follows.
        _pens.back().icon = icon;
    } else {
        return false;
    }
    return true;
}

Ref<Sprite> TextLayout::FindIcon(Runtime& runtime, std::string_view name) {
    const auto known = _icons.find(name);
    if (known != _icons.end()) return known->second;
    // The entry is made before the load, so a name that yields no sprite is remembered as empty
    // and not loaded again by this layout.
    Ref<Sprite>& icon = _icons[std::string(name)];
    runtime.Log().Guard("an icon in a text",
                        [&] { icon = runtime.Assets().Load<Sprite>(fmt::format("sprites/{}", name)); });
    return icon;
}

void TextLayout::Append(char32_t character, const PlacedGlyph& pen) {
    _characters += character;
    _pens.push_back(pen);
}

// Needs the glyphs from Shape. Each try takes 5 percent off the size but stops at the minimum:
// from 20 with a minimum of 18.5 it tries 20, 19 and 18.5. The lines of the last try are kept even
// if they still do not fit.
void TextLayout::Arrange(const Rect& area, const TextStyle& style) {
    _area = area;
    _fontSize = style.size;
    while (!BreakLines(area.Size(), style) && style.minSize > 0 && _fontSize > style.minSize) {
        _fontSize = std::max(_fontSize * shrinkStep, style.minSize);
    }
    PlaceLines(style);
}

// Fills one line from `begin` and returns it with `end` one past its last glyph; the width is in
// ems. With advances of 1 and a width of 4, "ab cd" overflows at "d" and goes back to the break
// before "c". The line is then "ab " with its blank, but its width is 2.
TextLayout::Line TextLayout::NextLine(std::size_t begin, float width) const {
    Line line{begin, begin};
    std::optional<Line> atLastBreak;
    for (float pen = 0; line.end < _glyphs.size(); ++line.end) {
        const PlacedGlyph& glyph = _glyphs[line.end];
        // The newline belongs to the line that it ends, so the next line begins behind it.
        if (CharacterOf(line.end) == U'\n') return {begin, line.end + 1, line.width};
        // Noted before this glyph is counted, so the copy ends in front of it and has the width up
        // to the last glyph that is not blank.
        if (line.end > begin && MayBreakBetween(CharacterOf(line.end - 1), CharacterOf(line.end))) atLastBreak = line;
        pen += glyph.advance;
        if (glyph.isBlank) continue;
        // The first glyph is accepted even if it is too wide. Each line thus takes at least one
        // glyph, without which the loop in BreakLines would not end.
        if (pen > width && line.end > begin) return atLastBreak.value_or(Line{begin, line.end, line.width, true});
        line.width = pen;
    }
    return line;
}

bool TextLayout::BreakLines(Vector2 room, const TextStyle& style) {
    // Measured in ems, like the advances. Without wrapping the width is infinite, and only
    // newlines end a line.
    const float width = style.wrap ? (room.x + slack) / _fontSize : std::numeric_limits<float>::infinity();
    _lines.clear();
    _extent = {};
    bool splitWord = false;
    for (std::size_t begin = 0; begin < _glyphs.size(); begin = _lines.back().end) {
        const Line& line = _lines.emplace_back(NextLine(begin, width));
        _extent.x = std::max(_extent.x, line.width * _fontSize);
        splitWord |= line.splitsWord;
    }
    // An empty text still gets one line, which gives it a height and lets PlaceLines set the place
    // for the caret.
    if (_lines.empty()) _lines.emplace_back();
    _extent.y = static_cast<float>(_lines.size()) * style.lineHeight * _fontSize;
    // The room between lines need not fit above the first and below the last.
    const float inkHeight = _extent.y - (style.lineHeight - 1) * _fontSize;
    return !splitWord && _extent.x <= room.x + slack && inkHeight <= room.y + slack;
}

void TextLayout::PlaceLines(const TextStyle& style) {
    const Vector2 share = ShareOf(style.align);
    float top = _area.min.y + (_area.Size().y - _extent.y) * share.y + _extent.y;
    for (const Line& line : _lines) {
        _end = {_area.min.x + (_area.Size().x - line.width * _fontSize) * share.x,
                top - (style.lineHeight / 2 + capitalMiddle) * _fontSize};
        for (std::size_t i = line.begin; i < line.end; ++i) {
            // `_end` doubles as the pen. After the last line it stands behind the last glyph,
            // where CaretAt needs it.
            _glyphs[i].origin = _end;
            _end.x += _glyphs[i].advance * _fontSize;
        }
        top -= style.lineHeight * _fontSize;
    }
}

// One em high around the middle of a capital, so at size 20 it reaches from 2.3 below the baseline
// to 17.7 above it.
Rect TextLayout::CellOf(const PlacedGlyph& glyph) const {
    return {glyph.origin + Vector2(0, capitalMiddle - 0.5f) * _fontSize,
            glyph.origin + Vector2(glyph.advance, capitalMiddle + 0.5f) * _fontSize};
}

Rect TextLayout::CaretAt(int character) const {
    // The search needs glyphs in ascending order of their characters. A character without a glyph
    // of its own gets the place of the next glyph, and one past the end gets `_end`.
    const auto next = std::ranges::lower_bound(_glyphs, character, {}, &PlacedGlyph::character);
    return CellOf({.origin = next == _glyphs.end() ? _end : next->origin});
}

const std::string* TextLayout::LinkAt(Vector2 point) const {
    for (const PlacedGlyph& glyph : _glyphs) {
        // The returned pointer leads into `_links`, which the next Shape clears.
        if (glyph.link >= 0 && CellOf(glyph).Contains(point)) return &_links[glyph.link];
    }
    return nullptr;
}

}  // namespace Engine
