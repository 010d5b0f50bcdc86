#include "common/text/unicode.h"

#include <utf8proc.h>

namespace Pevrane::Common {
namespace {

constexpr utf8proc_int32_t replacementMark = 0xFFFD;
constexpr utf8proc_int32_t sharpS = 0xDF;

void Append(std::string& text, utf8proc_int32_t character) {
    utf8proc_uint8_t bytes[4];
    text.append(bytes, bytes + utf8proc_encode_char(character, bytes));
}

void AppendCapital(std::string& text, utf8proc_int32_t character) {
    if (character == sharpS) {
        text += "SS";
    } else {
        Append(text, utf8proc_toupper(character));
    }
}

std::string Rewrite(std::string_view text, void (*append)(std::string&, utf8proc_int32_t)) {
    std::string result;
    while (!text.empty()) {
        utf8proc_int32_t character = 0;
        const auto* bytes = reinterpret_cast<const utf8proc_uint8_t*>(text.data());
        const utf8proc_ssize_t length = utf8proc_iterate(bytes, std::ssize(text), &character);
        append(result, length > 0 ? character : replacementMark);
        text.remove_prefix(length > 0 ? length : 1);
    }
    return result;
}

}  // namespace

std::string Mended(std::string_view text) {
    return Rewrite(text, Append);
}

std::string ToUpper(std::string_view text) {
    return Rewrite(text, AppendCapital);
}

}  // namespace Pevrane::Common
