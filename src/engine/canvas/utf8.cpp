/*
 * Converts between UTF-8 and code points, one character at a time; malformed input becomes a
 * replacement character and does not stop the decoding.
 */
#include "engine/canvas/utf8.h"

#include <bit>

namespace Engine {

char32_t TakeCharacter(std::string_view& text) {
    constexpr char32_t replacement = 0xFFFD;
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    // The number of leading one bits is the length of the sequence: 0 for ASCII, 1 for a stray
    // continuation byte. 0xE3 begins with three, and the mask 0x7F >> 3 leaves its payload, 3.
    const int length = std::countl_one(lead);
    if (length == 0) return lead;
    if (length == 1 || length > 4) return replacement;

    char32_t character = lead & (0x7F >> length);
    for (int i = 1; i < length; ++i) {
        // The byte that does not fit stays in the text and is read as the next lead.
        if (text.empty() || (text.front() & 0xC0) != 0x80) return replacement;
        character = character << 6 | (text.front() & 0x3F);
        text.remove_prefix(1);
    }
    return character <= 0x10FFFF ? character : replacement;
}

std::u32string DecodeUtf8(std::string_view text) {
    std::u32string characters;
    while (!text.empty()) characters += TakeCharacter(text);
    return characters;
}

std::string EncodeUtf8(std::u32string_view text) {
    constexpr char32_t leads[] = {0, 0xC0, 0xE0, 0xF0};
    std::string bytes;
    for (const char32_t character : text) {
        // Counts the continuation bytes. U+3042 has two, and becomes E3 81 82.
        const int tail = (character >= 0x80) + (character >= 0x800) + (character >= 0x10000);
        bytes += static_cast<char>(leads[tail] | character >> 6 * tail);
        for (int i = tail - 1; i >= 0; --i) bytes += static_cast<char>(0x80 | (character >> 6 * i & 0x3F));
    }
    return bytes;
}

}  // namespace Engine
