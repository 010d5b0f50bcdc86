#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/math/geometry.h"

namespace Engine {

class Runtime;

/// The same Han character is drawn differently in each of these. In the order of the font file's faces.
enum class GlyphRegion { Japanese, Korean, SimplifiedChinese, TraditionalChinese };

struct Glyph {
    int face = 0;
    unsigned index = 0;  ///< 0 is the box that stands for a character no font has

    auto operator<=>(const Glyph&) const = default;
};

/// Lengths are in ems.
struct ShapedGlyph {
    Glyph glyph;
    int character = 0;
    float advance = 0;
    Vector2 offset;
};

/// A piece of a glyph's contour, in ems.
struct GlyphEdge {
    Vector2 from;
    Vector2 to;
};

struct GlyphContours {
    std::vector<GlyphEdge> edges;
    float bolder = 0;  ///< ems by which the strokes are to grow on each side
};

/// The runtime's typefaces: a round one for Latin and Cyrillic, and one for each East Asian region. Each is opened when
/// a text first needs it.
class Fonts {
public:
    explicit Fonts(Runtime& runtime);
    ~Fonts();

    /// A tag such as "ja", "ko", "zh-CN" or "zh-TW", for all labels that name none. Starts as the system's.
    void SetLanguage(std::string_view tag);
    GlyphRegion RegionOf(std::string_view tag) const;
    int OpenFaceCount() const;

    void Shape(std::u32string_view text, GlyphRegion region, std::vector<ShapedGlyph>& glyphs);
    GlyphContours ContoursOf(Glyph glyph);

private:
    class Face;

    Face& Open(int face);
    int FaceFor(char32_t character, GlyphRegion region);

    Runtime& _runtime;
    GlyphRegion _region = GlyphRegion::SimplifiedChinese;
    std::array<std::unique_ptr<Face>, 5> _faces;
};

}  // namespace Engine
