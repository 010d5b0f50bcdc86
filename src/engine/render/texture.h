#pragma once

#include <span>

#include "engine/assets/record.h"
#include "engine/render/gl.h"
#include "engine/render/picture.h"

namespace Engine {

enum class Pattern { Plain, Checker, Stripes, Chevrons, Grid, Dots, Bricks, Ramp };
void Describe(EnumDescription<Pattern>& patterns);

/// A picture that shaders sample, with (0, 0) at its bottom left: a PNG file, a pattern, or pixels given in code.
/// Only `Bind` touches GL, so all else is safe in a run that does not draw.
class Texture : public Record {
public:
    static void Describe(Description<Texture>& type);

    int Width() const { return width; }
    int Height() const { return height; }
    Vector2 Size() const { return {width, height}; }

    void SetPicture(Picture picture);
    /// Replaces a rectangle of the picture. `bytes` holds its rows from the bottom up, without gaps.
    void Update(int x, int y, int columns, int rows, std::span<const std::uint8_t> bytes);

    /// Sends over what has changed and makes it the texture of that unit.
    virtual void Bind(int unit = 0);

    Pattern pattern = Pattern::Plain;
    Gradient colors;  ///< a pattern's ground is its start and the figure its end; a ramp shows all of it along u
    bool repeats = true;
    bool mipmaps = true;  ///< switch off for a picture that changes often

protected:
    int width = 256;
    int height = 256;

private:
    void DecodePng(std::string_view bytes);

    Picture _picture;
    Gl::Image _image;
    bool _isLoaded = false;
    int _changedFrom = 0;  ///< rows
    int _changedTo = 0;
};

/// A texture that a camera draws into.
class RenderTexture final : public Texture {
public:
    static void Describe(Description<RenderTexture>& type);

    void Resize(int columns, int rows);
    void Bind(int unit = 0) override;
    /// What was last drawn into it; clear until then.
    Picture Read() const { return _surface.GetImage() ? _surface.Read() : Picture::Blank(width, height); }
    /// For the drawing code; needs GL.
    Gl::Surface& Surface(Gl::Surface::Kind kind);

private:
    Gl::Surface _surface;
    Gl::Image _blank;
};

}  // namespace Engine
