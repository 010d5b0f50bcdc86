/*
 * Copies the framebuffer into memory, where single pixels can be read or the whole saved as a PNG.
 * Rows stay in OpenGL's order, bottom first, until SavePng flips them.
 */
#include "engine/platform/sdl/picture.h"

#include <GLES3/gl3.h>
#include <stb_image_write.h>

#include "engine/base/error.h"
#include "engine/base/files.h"

namespace Engine {
namespace {

constexpr int channels = 4;

}  // namespace

Picture Picture::OfScreen(int width, int height) {
    Picture picture;
    picture._width = width;
    picture._height = height;
    picture._pixels.resize(static_cast<std::size_t>(width) * height * channels);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, picture._pixels.data());
    // A window ignores the alpha that blending leaves behind.
    for (std::size_t alpha = 3; alpha < picture._pixels.size(); alpha += channels) picture._pixels[alpha] = 255;
    return picture;
}

Color Picture::At(int x, int y) const {
    if (x < 0 || y < 0 || x >= _width || y >= _height) {
        throw Error("pixel ({}, {}) is outside the {}x{} picture", x, y, _width, _height);
    }
    // In a picture 10 wide, pixel (3, 2) starts at byte (2 * 10 + 3) * 4 = 92.
    const std::uint8_t* pixel = &_pixels[(static_cast<std::size_t>(y) * _width + x) * channels];
    return {pixel[0] / 255.0f, pixel[1] / 255.0f, pixel[2] / 255.0f, 1};
}

void Picture::SavePng(const std::filesystem::path& path) const {
    if (_pixels.empty()) throw Error("there is no picture to save as {}", path.string());
    const auto append = [](void* file, void* bytes, int size) {
        static_cast<std::string*>(file)->append(static_cast<const char*>(bytes), size);
    };
    const int stride = _width * channels;
    // PNG wants the top row first, so encoding starts at the last row and steps back. A 2x3
    // picture has 24 bytes and a stride of 8, so its rows are read from 16, 8 and 0. The check for
    // an empty picture keeps this index valid.
    const std::uint8_t* topRow = &_pixels[_pixels.size() - stride];
    std::string file;
    if (!stbi_write_png_to_func(append, &file, _width, _height, channels, topRow, -stride)) {
        throw Error("cannot encode {}", path.string());
    }
    WriteFile(path, file);
}

}  // namespace Engine
