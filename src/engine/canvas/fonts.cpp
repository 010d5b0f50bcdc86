/*
 * Shapes text with HarfBuzz and reads glyph outlines with FreeType, giving lengths in ems.
 * Fonts::Shape splits a text into runs that share a face, and each Face turns its runs into glyphs
 * that name the face and the index within it. ContoursOf later uses that pair to find the outline.
 * Faces are opened when first needed, and the language's region decides which one serves the
 * characters that the round face lacks.
 */
#include "engine/canvas/fonts.h"

#include <ft2build.h>
#include <hb.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H

#include "engine/canvas/canvas_world.h"
#include "engine/scene/runtime.h"

namespace Engine {
namespace {

constexpr int roundFace = 0;
/// The round face is too thin to carry an outline, so its strokes grow by this many ems on each side.
constexpr float roundFaceBolder = 0.02f;

// A unique_ptr does not call its deleter for null, so the release functions get only what was
// really opened.
template <auto release>
struct Releaser {
    void operator()(auto* object) const { release(object); }
};

template <class T, auto release>
using Owned = std::unique_ptr<T, Releaser<release>>;

/// Flattens a glyph's curves into edges.
struct Tracer {
    static Tracer& Of(void* tracer) { return *static_cast<Tracer*>(tracer); }

    Vector2 InEms(const FT_Vector* point) const { return Vector2(point->x, point->y) / unitsPerEm; }

    // Returning 0 tells FreeType to go on with the outline.
    int MoveTo(Vector2 to) {
        pen = to;
        return 0;
    }
    int LineTo(Vector2 to) {
        // Edges without length are dropped, such as the closing line of a contour that already
        // ends at its start.
        if (to != pen) edges.push_back({pen, to});
        return MoveTo(to);
    }
    int CurveTo(Vector2 b, Vector2 c, Vector2 d) {
        const Vector2 a = pen;
        // The two lengths grow with the bend, and are 0 for a straight curve with evenly spaced
        // points, which takes one step. If they add up to 0.04 ems, the root is 0.2 and there are
        // 1 + 4 = 5 steps.
        const int steps = 1 + static_cast<int>(22 * std::sqrt(Length(a - b - c + d) + Length(a - 2.0f * b + c)));
        for (int i = 1; i < steps; ++i) {
            const float t = static_cast<float>(i) / static_cast<float>(steps);
            const float s = 1 - t;
            LineTo(s * s * s * a + 3 * s * s * t * b + 3 * s * t * t * c + t * t * t * d);
        }
        return LineTo(d);
    }

    float unitsPerEm = 1;
    Vector2 pen;
    std::vector<GlyphEdge> edges;
};

constexpr FT_Outline_Funcs tracing{
    .move_to = [](const FT_Vector* to, void* it) { return Tracer::Of(it).MoveTo(Tracer::Of(it).InEms(to)); },
    .line_to = [](const FT_Vector* to, void* it) { return Tracer::Of(it).LineTo(Tracer::Of(it).InEms(to)); },
    .conic_to =
        [](const FT_Vector* control, const FT_Vector* to, void* it) {
            Tracer& tracer = Tracer::Of(it);
            // Raises the quadratic curve to the same curve as a cubic, whose inner points lie two
            // thirds of the way from each end to the control point.
            const Vector2 pull = 2.0f * tracer.InEms(control);
            return tracer.CurveTo((tracer.pen + pull) / 3.0f, (tracer.InEms(to) + pull) / 3.0f, tracer.InEms(to));
        },
    .cubic_to =
        [](const FT_Vector* first, const FT_Vector* second, const FT_Vector* to, void* it) {
            Tracer& tracer = Tracer::Of(it);
            return tracer.CurveTo(tracer.InEms(first), tracer.InEms(second), tracer.InEms(to));
        },
};

// Gives nothing for languages other than these three, so that each caller picks its own fallback.
// Chinese is simplified unless a mark says otherwise: "zh-TW" is traditional, plain "zh" is not.
std::optional<GlyphRegion> RegionNamed(std::string_view tag) {
    if (tag.starts_with("ja")) return GlyphRegion::Japanese;
    if (tag.starts_with("ko")) return GlyphRegion::Korean;
    if (!tag.starts_with("zh")) return std::nullopt;
    for (const std::string_view mark : {"Hant", "TW", "HK", "MO"}) {
        if (tag.find(mark) != tag.npos) return GlyphRegion::TraditionalChinese;
    }
    return GlyphRegion::SimplifiedChinese;
}

}  // namespace

class Fonts::Face {
public:
    explicit Face(int id)
        : _id(id),
          _path(id == roundFace ? ROUND_FONT : EAST_ASIAN_FONT),
          _indexInFile(std::max(id - 1, 0)),
          _bolder(id == roundFace ? roundFaceBolder : 0) {
        const Owned<hb_blob_t, hb_blob_destroy> file(hb_blob_create_from_file_or_fail(_path));
        if (!file) throw Error("cannot read the font {}", _path);
        const Owned<hb_face_t, hb_face_destroy> face(hb_face_create(file.get(), _indexInFile));
        _unitsPerEm = static_cast<float>(hb_face_get_upem(face.get()));
        // The font holds a reference to the face, and the face one to the file, so both local
        // owners may let go here.
        _font.reset(hb_font_create(face.get()));
    }

    bool Has(char32_t character) const {
        hb_codepoint_t glyph = 0;
        return hb_font_get_nominal_glyph(_font.get(), character, &glyph);
    }

    void Shape(std::u32string_view text, std::size_t begin, std::size_t end, std::vector<ShapedGlyph>& glyphs) {
        hb_buffer_t* buffer = _buffer.get();
        hb_buffer_clear_contents(buffer);
        // Adding characters one by one leaves the content type to the caller, and shaping needs it
        // to be Unicode.
        hb_buffer_set_content_type(buffer, HB_BUFFER_CONTENT_TYPE_UNICODE);
        // The index goes in as the cluster, so each glyph points back into the whole text and not
        // just into this run.
        for (std::size_t i = begin; i < end; ++i) hb_buffer_add(buffer, text[i], i);
        // A fixed language keeps the process's locale from choosing glyphs; the face does that.
        hb_buffer_set_language(buffer, hb_language_from_string("und", -1));
        // Guessing fills in only what is still unset, so the direction and the language stay as
        // given and the script is what it finds.
        hb_buffer_set_direction(buffer, HB_DIRECTION_LTR);
        hb_buffer_guess_segment_properties(buffer);
        // Ligatures would keep the caret and character poses from reaching single letters.
        const hb_feature_t noLigatures{HB_TAG('l', 'i', 'g', 'a'), 0, HB_FEATURE_GLOBAL_START, HB_FEATURE_GLOBAL_END};
        hb_shape(_font.get(), buffer, &noLigatures, 1);

        unsigned count = 0;
        const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer, &count);
        const hb_glyph_position_t* places = hb_buffer_get_glyph_positions(buffer, nullptr);
        for (unsigned i = 0; i < count; ++i) {
            const float advance = static_cast<float>(places[i].x_advance) / _unitsPerEm;
            glyphs.push_back({{_id, infos[i].codepoint},
                              static_cast<int>(infos[i].cluster),
                              advance > 0 ? advance + _bolder : 0,
                              Vector2(places[i].x_offset, places[i].y_offset) / _unitsPerEm});
        }
    }

    GlyphContours ContoursOf(unsigned glyph) {
        if (!_outlines) OpenOutlines();
        Tracer tracer{_unitsPerEm};
        // Unscaled outlines come in font units, which InEms divides by the units per em. The index
        // is the one HarfBuzz gave, valid here because both libraries open the same face of the
        // same file.
        if (FT_Load_Glyph(_outlines.get(), glyph, FT_LOAD_NO_SCALE) != 0)
            throw Error("{} lacks glyph {}", _path, glyph);
        FT_Outline_Decompose(&_outlines->glyph->outline, &tracing, &tracer);
        return {std::move(tracer.edges), _bolder};
    }

private:
    void OpenOutlines() {
        FT_Library library = nullptr;
        FT_Face face = nullptr;
        const bool opened = FT_Init_FreeType(&library) == 0 && FT_New_Face(library, _path, _indexInFile, &face) == 0;
        // Both are handed over before the check, so that a library whose face failed to open is
        // still released.
        _library.reset(library);
        _outlines.reset(face);
        if (!opened) throw Error("cannot read the font {}", _path);
    }

    int _id;
    const char* _path;
    int _indexInFile;
    float _bolder;
    float _unitsPerEm = 1;
    Owned<hb_font_t, hb_font_destroy> _font;
    Owned<hb_buffer_t, hb_buffer_destroy> _buffer{hb_buffer_create()};
    // Declared before the face, so that it is destroyed after it; closing the library first would
    // take the face with it.
    Owned<FT_LibraryRec_, FT_Done_FreeType> _library;
    Owned<FT_FaceRec_, FT_Done_Face> _outlines;
};

Fonts::Fonts(Runtime& runtime) : _runtime(runtime) {
    SetLanguage(runtime.GetPlatform().Language());
}

// Defined here, where Face is complete, since the pointers in _faces have to delete it.
Fonts::~Fonts() = default;

void Fonts::SetLanguage(std::string_view tag) {
    _region = RegionNamed(tag).value_or(GlyphRegion::SimplifiedChinese);
    // Another region can bring glyphs from another face, so the canvases have to be laid out
    // again.
    _runtime.Get<CanvasWorld>().Invalidate();
}

GlyphRegion Fonts::RegionOf(std::string_view tag) const {
    return RegionNamed(tag).value_or(_region);
}

int Fonts::OpenFaceCount() const {
    return static_cast<int>(std::ranges::count_if(_faces, [](const auto& face) { return face != nullptr; }));
}

Fonts::Face& Fonts::Open(int face) {
    if (!_faces[face]) _faces[face] = std::make_unique<Face>(face);
    return *_faces[face];
}

// ASCII goes to the round face without a look at its contents. What that face lacks goes to the
// region's face, whether or not that one has it. The values of GlyphRegion must therefore follow
// the order of the faces in the East Asian file.
int Fonts::FaceFor(char32_t character, GlyphRegion region) {
    return character < 0x80 || Open(roundFace).Has(character) ? roundFace : 1 + static_cast<int>(region);
}

void Fonts::Shape(std::u32string_view text, GlyphRegion region, std::vector<ShapedGlyph>& glyphs) {
    glyphs.clear();
    // A run ends where the face changes. Its first character always matches its own face, so each
    // pass moves on by at least one.
    for (std::size_t begin = 0, end = 0; begin < text.size(); begin = end) {
        const int face = FaceFor(text[begin], region);
        while (end < text.size() && FaceFor(text[end], region) == face) ++end;
        Open(face).Shape(text, begin, end, glyphs);
    }
}

GlyphContours Fonts::ContoursOf(Glyph glyph) {
    return Open(glyph.face).ContoursOf(glyph.index);
}

}  // namespace Engine
