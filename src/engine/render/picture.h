#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/color.h"

namespace Engine {

/// Pixels in memory, a byte for each channel, in rows from the bottom up as on the screen.
struct Picture {
    static Picture Blank(int width, int height, int channels = 4);
    /// Throws when the bytes are not a PNG file.
    static Picture FromPng(std::string_view bytes);
    std::string ToPng() const;

    /// Of a picture with four channels. They throw for a place outside it.
    Color At(int x, int y) const;
    void Set(int x, int y, Color color);
    /// The index of a pixel's first byte.
    std::size_t Offset(int x, int y) const { return (static_cast<std::size_t>(y) * width + x) * channels; }

    bool operator==(const Picture&) const = default;

    int width = 0;
    int height = 0;
    int channels = 4;  ///< 4 for red, green, blue and alpha; 1 for a value that shaders read as red
    std::vector<std::uint8_t> bytes;
};

}  // namespace Engine
