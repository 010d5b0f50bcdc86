/*
 * Converts between PNG files and pictures in memory, and reads and writes single pixels. Both
 * directions pass through Flipped, since the file's rows run the opposite way to the picture's.
 * Loading checks the signature, the claimed size and the chunk lengths before it lets the decoder
 * unpack any pixels, and each failure is thrown as an Error.
 */
#include "engine/render/picture.h"

#include <stb_image.h>
#include <stb_image_write.h>

#include "engine/base/error.h"

namespace Engine {
namespace {

constexpr int largestSide = 4096;

/// Files hold their rows from the top down.
Picture Flipped(Picture picture) {
    const auto row = [&](int y) { return picture.bytes.data() + picture.Offset(0, y); };
    // Swaps rows from the outside in: of 5 rows, 0 changes with 4 and 1 with 3, while the middle
    // one stays.
    for (int y = 0; y < picture.height / 2; ++y) std::swap_ranges(row(y), row(y + 1), row(picture.height - 1 - y));
    return picture;
}

// Walks from chunk to chunk by the lengths they state, highest byte first, and throws when one
// reaches past the end. A first chunk of 13 bytes moves the position from 8 to 33. The walk stops
// at IEND, or when too few bytes remain for another length and name.
void CheckChunkLengths(std::string_view png) {
    constexpr std::size_t signature = 8;
    constexpr std::size_t framing = 12;  // a length, a name and a checksum
    for (std::size_t at = signature; at + 8 <= png.size() && png.substr(at + 4, 4) != "IEND";) {
        std::size_t length = 0;
        // Without the cast, a byte above 127 could be negative and would spoil the bits already
        // read.
        for (const char byte : png.substr(at, 4)) length = length << 8 | static_cast<std::uint8_t>(byte);
        at += length + framing;
        if (at > png.size()) throw Error("the PNG picture is cut short");
    }
}

std::size_t ColorOffset(const Picture& picture, int x, int y) {
    if (picture.channels != 4 || x < 0 || y < 0 || x >= picture.width || y >= picture.height) {
        throw Error("a picture of {} by {} has no colour at ({}, {})", picture.width, picture.height, x, y);
    }
    return picture.Offset(x, y);
}

}  // namespace

Picture Picture::Blank(int width, int height, int channels) {
    Picture picture{width, height, channels};
    // The offset of the row after the last is the size of the whole picture: 4 by 2 with 4
    // channels takes 32 bytes, all zero at first.
    picture.bytes.resize(picture.Offset(0, height));
    return picture;
}

Picture Picture::FromPng(std::string_view bytes) {
    const auto* data = reinterpret_cast<const stbi_uc*>(bytes.data());
    const auto size = static_cast<int>(bytes.size());
    Picture picture;
    // The decoder knows other formats too, and makes room for whatever sizes the file claims.
    if (!bytes.starts_with("\x89PNG") || !stbi_info_from_memory(data, size, &picture.width, &picture.height, nullptr)) {
        throw Error("not a PNG picture");
    }
    if (std::max(picture.width, picture.height) > largestSide) {
        throw Error("expected at most {} pixels a side, found {} by {}", largestSide, picture.width, picture.height);
    }
    CheckChunkLengths(bytes);
    // Asks for the picture's default of four channels, whatever the file holds, so the size
    // computed below fits the decoded data.
    const std::unique_ptr<stbi_uc, void (*)(void*)> pixels(
        stbi_load_from_memory(data, size, &picture.width, &picture.height, nullptr, picture.channels), stbi_image_free);
    if (!pixels) throw Error("the PNG picture is damaged");
    picture.bytes.assign(pixels.get(), pixels.get() + picture.Offset(0, picture.height));
    return Flipped(std::move(picture));
}

std::string Picture::ToPng() const {
    std::string png;
    const auto append = [](void* text, void* data, int size) {
        static_cast<std::string*>(text)->append(static_cast<const char*>(data), size);
    };
    // The flipped copy is a temporary that lives until the call returns. The stride of 0 tells the
    // encoder that the rows are packed without gaps.
    if (!stbi_write_png_to_func(append, &png, width, height, channels, Flipped(*this).bytes.data(), 0)) {
        throw Error("cannot encode a picture of {} by {}", width, height);
    }
    return png;
}

Color Picture::At(int x, int y) const {
    const std::uint8_t* pixel = &bytes[ColorOffset(*this, x, y)];
    return {pixel[0] / 255.0f, pixel[1] / 255.0f, pixel[2] / 255.0f, pixel[3] / 255.0f};
}

void Picture::Set(int x, int y, Color color) {
    std::uint8_t* pixel = &bytes[ColorOffset(*this, x, y)];
    // Clamping keeps the value within a byte. 0.5 gives 127.5 and is stored as 128, so At returns
    // about 0.502.
    for (int i = 0; i < 4; ++i) pixel[i] = static_cast<std::uint8_t>(std::lround(Clamp01(color.ToVector()[i]) * 255));
}

}  // namespace Engine
