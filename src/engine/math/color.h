#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/math/vector.h"

namespace Engine {

/// Channels from 0 to 1 as they are shown on the screen, not premultiplied. Starts as white.
struct Color {
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;

    static constexpr Color Hex(std::uint32_t rgb, float alpha = 1) {
        return {(rgb >> 16 & 255) / 255.0f, (rgb >> 8 & 255) / 255.0f, (rgb & 255) / 255.0f, alpha};
    }
    /// Reads RRGGBB or RRGGBBAA, with or without a leading '#'.
    static std::optional<Color> Parse(std::string_view text);
    /// Hue, saturation and value each run from 0 to 1.
    static Color FromHsv(float hue, float saturation, float value);

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    constexpr Vector4 ToVector() const { return {r, g, b, a}; }
    /// RRGGBBAA
    std::string ToString() const;

    constexpr Color operator+(Color o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
    constexpr Color operator-(Color o) const { return {r - o.r, g - o.g, b - o.b, a - o.a}; }
    constexpr Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    constexpr Color operator*(float s) const { return {r * s, g * s, b * s, a * s}; }
    bool operator==(const Color&) const = default;
};

}  // namespace Engine
