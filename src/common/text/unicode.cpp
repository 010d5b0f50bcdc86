/*
 * Decodes text to code points and encodes it again, either unchanged or with capitals.
 */
#include "common/text/unicode.h"

#include <utf8proc.h>

#include "engine/canvas/utf8.h"

namespace Pevrane::Common {

std::string Mended(std::string_view text) {
    return Engine::EncodeUtf8(Engine::DecodeUtf8(text));
}

std::string ToUpper(std::string_view text) {
    std::u32string capitals;
    for (const char32_t character : Engine::DecodeUtf8(text)) {
        // utf8proc_toupper maps one code point to one, but this letter needs two: "straße" becomes
        // "STRASSE".
        if (character == U'ß') {
            capitals += U"SS";
        } else {
            capitals += static_cast<char32_t>(utf8proc_toupper(static_cast<utf8proc_int32_t>(character)));
        }
    }
    return Engine::EncodeUtf8(capitals);
}

}  // namespace Pevrane::Common
