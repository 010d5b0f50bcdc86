/*
 * Keeps a texture's pixels in main memory and sends them to GL only when it is bound. SetPicture
 * and Update change the pixels and note what is stale; Bind then loads the whole picture, only the
 * changed rows, or nothing. A texture without pixels is painted from its pattern at its first
 * Bind. RenderTexture binds what was drawn into its surface instead.
 */
#include "engine/render/texture.h"

namespace Engine {
namespace {

constexpr int largestSide = 4096;

/// Where in the gradient a place in the pattern takes its colour.
float Sample(Pattern pattern, Vector2 uv) {
    const Vector2 fromCentre = glm::abs(uv - 0.5f);
    switch (pattern) {
        case Pattern::Plain: return 0;
        case Pattern::Checker: return (uv.x < 0.5f) != (uv.y < 0.5f);
        case Pattern::Stripes: return uv.y >= 0.5f;
        // The band bends at the middle: at y = 0.5 the centre gives 0.5, which is figure, while
        // the left edge gives 1, which wraps to 0 and is ground.
        case Pattern::Chevrons: return Repeat(uv.y + fromCentre.x, 1) >= 0.5f;
        // The line runs along the border, 0.025 wide on each side, so that repeated tiles join to
        // lines of 0.05.
        case Pattern::Grid: return std::max(fromCentre.x, fromCentre.y) > 0.475f;
        case Pattern::Dots: return Length(fromCentre) < 0.25f;
        // The lower course is shifted by half a brick: at x = 0.5 it has a joint, and the upper
        // one has none.
        case Pattern::Bricks: return Repeat(uv.y, 0.5f) < 0.04f || Repeat(uv.x + (uv.y < 0.5f ? 0.5f : 0), 1) < 0.04f;
        case Pattern::Ramp: return uv.x;
    }
    return 0;
}

Picture Paint(Pattern pattern, const Gradient& colors, int width, int height) {
    // No two samples share a column or a row, so an upright or level edge is smoothed in steps of
    // a quarter. They average to the pixel's centre, so a ramp 4 wide starts at 0.125.
    constexpr Vector2 samples[] = {{0.375f, 0.125f}, {0.875f, 0.375f}, {0.625f, 0.875f}, {0.125f, 0.625f}};
    Picture picture = Picture::Blank(width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            float sum = 0;
            for (const Vector2& within : samples) {
                sum += Sample(pattern, (Vector2(x, y) + within) / Vector2(width, height));
            }
            picture.Set(x, y, colors.Evaluate(sum / std::size(samples)));
        }
    }
    return picture;
}

}  // namespace

void Describe(EnumDescription<Pattern>& patterns) {
    patterns.Values({"Plain", "Checker", "Stripes", "Chevrons", "Grid", "Dots", "Bricks", "Ramp"});
}

void Texture::Describe(Description<Texture>& type) {
    type.Field("pattern", &Texture::pattern);
    type.Field("colors", &Texture::colors);
    type.Field("width", &Texture::width).Range(1, largestSide);
    type.Field("height", &Texture::height).Range(1, largestSide);
    type.Field("repeats", &Texture::repeats);
    type.Field("mipmaps", &Texture::mipmaps);
    type.FileFormat(".png", &Texture::DecodePng);
}

void Texture::DecodePng(std::string_view bytes) {
    SetPicture(Picture::FromPng(bytes));
}

void Texture::SetPicture(Picture picture) {
    _picture = std::move(picture);
    width = _picture.width;
    height = _picture.height;
    // Makes the next Bind load everything, which also settles any rows still marked as changed.
    _isLoaded = false;
}

void Texture::Update(int x, int y, int columns, int rows, std::span<const std::uint8_t> bytes) {
    if (columns <= 0 || rows <= 0) return;
    const int rowLength = columns * _picture.channels;
    if (x < 0 || y < 0 || x + columns > _picture.width || y + rows > _picture.height ||
        std::ssize(bytes) != rowLength * rows) {
        throw Error("{} bytes for {} by {} pixels at ({}, {}) do not fit the texture", bytes.size(), columns, rows, x,
                    y);
    }
    for (int row = 0; row < rows; ++row) {
        std::copy_n(bytes.begin() + row * rowLength, rowLength, &_picture.bytes[_picture.Offset(x, y + row)]);
    }
    // An empty range must not take part in the minimum, or its 0 would drag in all rows from the
    // bottom. Rows 10 to 12 and then 40 to 41 give 10 to 41.
    _changedFrom = _changedFrom < _changedTo ? std::min(_changedFrom, y) : y;
    _changedTo = std::max(_changedTo, y + rows);
}

void Texture::Bind(int unit) {
    _image.Bind(unit);
    if (!_isLoaded) {
        // The painted picture is kept, so a later change of pattern or colors does not show.
        if (_picture.bytes.empty()) _picture = Paint(pattern, colors, width, height);
        _image.Load(_picture, repeats, mipmaps);
    } else if (_changedFrom < _changedTo) {
        _image.ReloadRows(_picture, _changedFrom, _changedTo, mipmaps);
    }
    _isLoaded = true;
    _changedFrom = _changedTo = 0;
}

void RenderTexture::Describe(Description<RenderTexture>& type) {
    type.Field("width", &RenderTexture::width).Range(1, largestSide);
    type.Field("height", &RenderTexture::height).Range(1, largestSide);
}

void RenderTexture::Resize(int columns, int rows) {
    width = std::clamp(columns, 1, largestSide);
    height = std::clamp(rows, 1, largestSide);
}

void RenderTexture::Bind(int unit) {
    if (_surface.GetImage()) return _surface.GetImage().Bind(unit);
    // Until a camera has drawn into it, it is clear.
    _blank.Bind(unit);
    if (!_blank) _blank.Load(Picture::Blank(1, 1), false, false);
}

Gl::Surface& RenderTexture::Surface(Gl::Surface::Kind kind) {
    // The size is handed over here, so a Resize takes effect the next time the surface is asked
    // for.
    _surface.Prepare(kind, width, height);
    return _surface;
}

}  // namespace Engine
