/*
 * Converts between the menu's text and its numbers and colors. Reading is strict: text that does
 * not fit as a whole gives nullopt, never a partial value.
 */
#include "dev_tools/cheat_menu/cheat_menu_numbers.h"

#include <charconv>
#include <cmath>

#include <fmt/format.h>

namespace Pevrane {
namespace {

template <class T>
std::optional<T> ReadWhole(std::string_view text) {
    T value{};
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    // from_chars stops at the first character it cannot use, so "12a" would pass as 12 without the
    // comparison with end.
    if (text.empty() || error != std::errc() || stop != end) return std::nullopt;
    return value;
}

int Channel(float value) {
    // 0.5 becomes 127.5, which rounds to 128 and prints as 80. Clamping keeps every channel at two
    // digits.
    return static_cast<int>(std::lround(std::clamp(value, 0.0f, 1.0f) * 255));
}

}  // namespace

std::optional<int> ReadWholeNumber(std::string_view text) {
    return ReadWhole<int>(text);
}

std::optional<float> ReadDecimal(std::string_view text) {
    const std::optional<float> value = ReadWhole<float>(text);
    // from_chars also reads "inf" and "nan", which are refused here.
    return value && std::isfinite(*value) ? value : std::nullopt;
}

std::optional<Color> ReadHexColor(std::string_view text) {
    if (text.size() != 6 ||
        !std::ranges::all_of(text, [](char c) { return std::isxdigit(static_cast<unsigned char>(c)); })) {
        return std::nullopt;
    }
    std::uint32_t rgb = 0;
    std::from_chars(text.data(), text.data() + text.size(), rgb, 16);
    return Color::Hex(rgb);
}

std::string NumberText(float value) {
    return fmt::format("{:g}", value);
}

std::string HexText(Color color) {
    return fmt::format("{:02X}{:02X}{:02X}", Channel(color.r), Channel(color.g), Channel(color.b));
}

}  // namespace Pevrane
