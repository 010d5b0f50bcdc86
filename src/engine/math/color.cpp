/*
 * Turns colours into hex text and back, and makes them from hue, saturation and value.
 */
#include "engine/math/color.h"

#include <charconv>

#include <fmt/core.h>

namespace Engine {

std::optional<Color> Color::Parse(std::string_view text) {
    if (text.starts_with('#')) text.remove_prefix(1);
    if (text.size() != 6 && text.size() != 8) return std::nullopt;
    std::uint32_t bits = 0;
    const char* end = text.data() + text.size();
    // Anything but hex digits stops the reading before the end, and the text is refused.
    if (std::from_chars(text.data(), end, bits, 16).ptr != end) return std::nullopt;
    return text.size() == 6 ? Hex(bits) : Hex(bits >> 8, static_cast<float>(bits & 255) / 255);
}

Color Color::FromHsv(float hue, float saturation, float value) {
    const auto channel = [&](float offset) {
        // Offsets 0, 4 and 2 place each channel's peak: hue 1/3 gives 0, 1, 0 at full saturation.
        const float pure = Clamp01(std::abs(Repeat(hue * 6 + offset, 6) - 3) - 1);
        return value * Lerp(1.0f, pure, saturation);
    };
    return {channel(0), channel(4), channel(2)};
}

std::string Color::ToString() const {
    const auto byte = [](float channel) { return std::lround(Clamp01(channel) * 255); };
    return fmt::format("{:02X}{:02X}{:02X}{:02X}", byte(r), byte(g), byte(b), byte(a));
}

}  // namespace Engine
