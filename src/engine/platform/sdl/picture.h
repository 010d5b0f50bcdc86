#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

#include "engine/math/color.h"

namespace Engine {

/// What was on the screen.
class Picture {
public:
    Picture() = default;
    /// Reads the default framebuffer of the current context.
    static Picture OfScreen(int width, int height);

    int Width() const { return _width; }
    int Height() const { return _height; }
    /// The opaque colour of a pixel, counted from the bottom left. Throws outside the picture.
    Color At(int x, int y) const;

    /// Makes the folder if need be. Throws when the file cannot be written.
    void SavePng(const std::filesystem::path& path) const;

    bool operator==(const Picture&) const = default;

private:
    int _width = 0;
    int _height = 0;
    std::vector<std::uint8_t> _pixels;  ///< RGBA, bottom row first
};

}  // namespace Engine
