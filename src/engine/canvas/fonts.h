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
    unsigned index = 0;  ///< 0 when no font has the character

    auto operator<=>(const Glyph&) const = default;
};

/// Lengths are in ems.
struct ShapedGlyph {
    Glyph glyph;
    int character = 0;
    float advance = 0;
    Vector2 offset;
};

/// How much of each pixel a glyph covers, in rows from the bottom.
struct GlyphPicture {
    int width = 0;
    int height = 0;
    Vector2 corner;  ///< the bottom left, in pixels from the glyph's origin
    std::vector<std::uint8_t> coverage;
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
    GlyphPicture Draw(Glyph glyph, int pixelsPerEm);

private:
    class Face;

    Face& Open(int face);
    int FaceFor(char32_t character, GlyphRegion region);

    GlyphRegion _region = GlyphRegion::SimplifiedChinese;
    std::array<std::unique_ptr<Face>, 5> _faces;
};

}  // namespace Engine
