#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/math/geometry.h"
#include "engine/render/picture.h"

namespace Engine {

/// Shaders give colours that are not premultiplied, except for `Premultiplied`.
enum class Blend { Opaque, Alpha, Additive, Premultiplied };
enum class DepthTest { Nearer, Always, Farther };

/// All of OpenGL that the engine uses. Programs and geometry may only be made while drawing.
namespace Gl {

/// Owns one of GL's objects.
class Handle {
public:
    Handle() = default;
    Handle(unsigned id, void (*release)(unsigned)) : _id(id), _release(release) {}
    Handle(Handle&& other) noexcept : _id(std::exchange(other._id, 0)), _release(other._release) {}
    Handle& operator=(Handle other) noexcept {
        std::swap(_id, other._id);
        std::swap(_release, other._release);
        return *this;
    }
    ~Handle() {
        if (_id) _release(_id);
    }

    unsigned Id() const { return _id; }
    explicit operator bool() const { return _id != 0; }

private:
    unsigned _id = 0;
    void (*_release)(unsigned) = nullptr;
};

class Program {
public:
    /// The sources are GLSL ES 3.00 without the version and precision lines; `prelude` goes before both.
    /// Throws with the compiler's message.
    Program(std::string_view vertex, std::string_view fragment, std::string_view prelude = {});

    void Use() const;
    /// They set a uniform of the program in use.
    void Set(const char* name, int value) const;
    void Set(const char* name, float value) const;
    void Set(const char* name, Vector2 value) const;
    void Set(const char* name, Vector3 value) const;
    void Set(const char* name, Vector4 value) const;
    void Set(const char* name, const Matrix4& value) const;

private:
    Handle _program;
};

class Buffer {
public:
    template <class Items>
    void Fill(const Items& items) {
        FillBytes(std::as_bytes(std::span(items)));
    }
    unsigned Id() const { return _buffer.Id(); }

private:
    void FillBytes(std::span<const std::byte> bytes);

    Handle _buffer;
};

struct Attribute {
    enum Format { Float, UnitByte, Byte };  ///< a UnitByte reads as 0 to 1 and a Byte as 0 to 255

    int size = 4;
    std::size_t offset = 0;
    Format format = Float;
};

/// How a struct reaches a vertex shader: its attributes take consecutive locations.
struct Layout {
    std::size_t stride = 0;
    std::vector<Attribute> attributes;
};

/// Vertices, from location 0 on, and the indices of their triangles. Both may be replaced in every frame.
class Geometry {
public:
    explicit Geometry(Layout layout);

    template <class Vertices>
    void SetVertices(const Vertices& vertices) {
        _vertices.Fill(vertices);
        Attach(_vertices, _layout, 0, 0, 0);
    }
    void SetIndices(std::span<const std::uint32_t> indices);
    /// Takes attributes for each instance, at locations 8 and up, from item `first` of the buffer on.
    void SetInstances(const Buffer& buffer, const Layout& layout, std::size_t first);

private:
    friend class Device;

    void Attach(const Buffer& buffer, const Layout& layout, std::size_t location, std::size_t first, int divisor);

    Layout _layout;
    Handle _array;
    Handle _indices;
    Buffer _vertices;
};

/// A texture's storage.
class Image {
public:
    explicit operator bool() const { return static_cast<bool>(_texture); }
    void Bind(int unit) const;

    /// These leave it bound to the unit that was last used.
    void Load(const Picture& picture, bool repeats, bool mipmaps);
    void ReloadRows(const Picture& picture, int from, int to, bool mipmaps);
    /// Rows of exact numbers, for `texelFetch`.
    void LoadNumbers(std::span<const Vector4> numbers, int width);

private:
    friend class Surface;

    void Create(bool smooth, bool repeats, bool mipmaps);

    Handle _texture;
};

/// Something to draw into.
class Surface {
public:
    enum class Kind {
        Plain,    ///< colour and depth
        Smooth,   ///< the same, multisampled
        Shadows,  ///< depth alone, sampled by comparison
    };

    /// Does nothing when it already is so.
    void Prepare(Kind kind, int width, int height);
    /// Directs drawing to all of it.
    void Use() const;
    /// Brings what was drawn into the image, to which further drawing goes directly.
    void Resolve() const;
    void CopyToScreen() const;
    Picture Read() const;

    const Image& GetImage() const { return _image; }
    Vector2 Size() const { return {_width, _height}; }

private:
    void Copy(unsigned from, unsigned to) const;

    Kind _kind = Kind::Plain;
    int _width = 0;
    int _height = 0;
    Handle _framebuffer;
    Handle _smoothFramebuffer;
    Handle _samples;
    Handle _depth;
    Image _image;
};

/// The share of the depth buffer's range that is kept for the foreground.
inline constexpr float foregroundDepth = 0.05f;

/// All the fixed settings of a draw. The default suits flat interface elements.
struct State {
    Blend blend = Blend::Alpha;
    DepthTest depthTest = DepthTest::Always;
    bool writesDepth = false;
    bool cullsBackFaces = false;
    bool mirrored = false;        ///< swaps front and back
    bool foreground = false;      ///< nearer than all that is not
    std::optional<Rect> scissor;  ///< pixels from the bottom left

    bool operator==(const State&) const = default;
};

/// Draws with the program in use, and keeps count.
class Device {
public:
    void Apply(const State& state);
    /// Clears the depth, and the colour if one is given.
    void Clear(std::optional<Color> color);
    /// `first` and `count` are in indices.
    void Draw(const Geometry& geometry, std::size_t first, std::size_t count, std::size_t instances = 1);

    /// Waits until all is drawn.
    void Finish();
    /// Throws when GL has noted an error since the last check.
    void CheckErrors();

    int drawCalls = 0;
    std::size_t triangles = 0;
    /// Triangles after which what is drawn so far goes to the rasteriser, 0 for never. A software renderer then shades
    /// the near while the far are still set up, where it would otherwise wait for the frame's end; a tiled graphics
    /// card would only pay for the pieces.
    std::size_t handOverEvery = 0;

private:
    std::size_t _queued = 0;
};

/// Whether the current context draws on the processor, for want of a graphics card.
bool DrawsInSoftware();

}  // namespace Gl
}  // namespace Engine
