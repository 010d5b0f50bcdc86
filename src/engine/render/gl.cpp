/*
 * Wraps OpenGL ES 3 in objects that own what they create and release it through Handle. Shaders
 * are linked into a Program, buffers are tied to a Geometry's vertex array, and a Surface pairs
 * framebuffers with an Image that can be sampled later. Device sets the fixed state and draws with
 * whatever program and framebuffer are bound. Those bindings are shared by all the classes, so
 * order counts: a Program is used before its uniforms are set, and a Surface is prepared, then
 * used, before drawing into it.
 */
#include "engine/render/gl.h"

#include <GLES3/gl3.h>

#include "engine/base/error.h"

namespace Engine::Gl {
namespace {

constexpr int sampleCount = 4;
constexpr std::size_t firstInstanceLocation = 8;

// The GL functions are template arguments, so the lambda captures nothing and converts to the
// plain function pointer that Handle stores.
template <auto generate, auto release>
Handle Make() {
    GLuint id = 0;
    generate(1, &id);
    return {id, [](GLuint made) { release(1, &made); }};
}

template <auto getLog>
std::string LogOf(const Handle& object) {
    // A longer log is cut to fit; GL ends it with a zero either way.
    std::array<char, 2048> log{};
    getLog(object.Id(), log.size(), nullptr, log.data());
    return log.data();
}

Handle Compile(GLenum stage, std::string_view prelude, std::string_view source) {
    // GLSL wants the version line before anything else, which is why the prelude comes after it.
    const std::string text = fmt::format("#version 300 es\nprecision highp float;\n{}\n{}", prelude, source);
    const char* characters = text.c_str();
    Handle shader(glCreateShader(stage), glDeleteShader);
    glShaderSource(shader.Id(), 1, &characters, nullptr);
    glCompileShader(shader.Id());
    GLint compiled = GL_FALSE;
    glGetShaderiv(shader.Id(), GL_COMPILE_STATUS, &compiled);
    // The handle deletes the shader when this throws, but only after the log has been read from
    // it.
    if (!compiled) throw Error("a shader does not compile: {}", LogOf<glGetShaderInfoLog>(shader));
    return shader;
}

// Attaches to the framebuffer that is bound at the moment, so the right one has to be bound first.
// With 0 samples the storage is an ordinary one.
Handle AttachStorage(GLenum attachment, GLenum format, int samples, int width, int height) {
    Handle storage = Make<glGenRenderbuffers, glDeleteRenderbuffers>();
    glBindRenderbuffer(GL_RENDERBUFFER, storage.Id());
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, width, height);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, storage.Id());
    return storage;
}

Handle BindNewFramebuffer() {
    Handle framebuffer = Make<glGenFramebuffers, glDeleteFramebuffers>();
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer.Id());
    return framebuffer;
}

GLenum FormatOf(const Picture& picture) {
    return picture.channels == 1 ? GL_RED : GL_RGBA;
}

void Switch(GLenum capability, bool on) {
    on ? glEnable(capability) : glDisable(capability);
}

// Alpha always builds up as coverage, so that a render texture can be laid over something else.
void SetBlend(Blend blend) {
    Switch(GL_BLEND, blend != Blend::Opaque);
    const bool adds = blend == Blend::Additive;
    // Half coverage over half coverage gives 0.5 + 0.5 * 0.5 = 0.75 in alpha. Additive leaves the
    // target's alpha as it was, since light covers nothing.
    glBlendFuncSeparate(blend == Blend::Premultiplied ? GL_ONE : GL_SRC_ALPHA, adds ? GL_ONE : GL_ONE_MINUS_SRC_ALPHA,
                        adds ? GL_ZERO : GL_ONE, adds ? GL_ONE : GL_ONE_MINUS_SRC_ALPHA);
}

void SetScissor(const std::optional<Rect>& scissor) {
    Switch(GL_SCISSOR_TEST, scissor.has_value());
    if (!scissor) return;
    const glm::ivec2 corner = glm::round(scissor->min);
    // Both corners are rounded before subtracting, so rectangles that meet at 10.4 also meet at
    // pixel 10, without gap or overlap. A negative size would be a GL error, hence the 0.
    const glm::ivec2 size = glm::max(glm::ivec2(glm::round(scissor->max)) - corner, 0);
    glScissor(corner.x, corner.y, size.x, size.y);
}

}  // namespace

Program::Program(std::string_view vertex, std::string_view fragment, std::string_view prelude)
    : _program(glCreateProgram(), glDeleteProgram) {
    // The temporary handle deletes the shader at the end of the statement, but GL keeps an
    // attached shader alive until the program lets go of it.
    glAttachShader(_program.Id(), Compile(GL_VERTEX_SHADER, prelude, vertex).Id());
    glAttachShader(_program.Id(), Compile(GL_FRAGMENT_SHADER, prelude, fragment).Id());
    glLinkProgram(_program.Id());
    GLint linked = GL_FALSE;
    glGetProgramiv(_program.Id(), GL_LINK_STATUS, &linked);
    if (!linked) throw Error("a shader program does not link: {}", LogOf<glGetProgramInfoLog>(_program));
}

void Program::Use() const {
    glUseProgram(_program.Id());
}

void Program::Set(const char* name, int value) const {
    // A name that the program lacks, or that the compiler dropped as unused, has location -1,
    // which GL ignores without an error.
    glUniform1i(glGetUniformLocation(_program.Id(), name), value);
}

void Program::Set(const char* name, float value) const {
    glUniform1f(glGetUniformLocation(_program.Id(), name), value);
}

void Program::Set(const char* name, Vector2 value) const {
    glUniform2fv(glGetUniformLocation(_program.Id(), name), 1, &value.x);
}

void Program::Set(const char* name, Vector3 value) const {
    glUniform3fv(glGetUniformLocation(_program.Id(), name), 1, &value.x);
}

void Program::Set(const char* name, Vector4 value) const {
    glUniform4fv(glGetUniformLocation(_program.Id(), name), 1, &value.x);
}

void Program::Set(const char* name, const Matrix4& value) const {
    glUniformMatrix4fv(glGetUniformLocation(_program.Id(), name), 1, GL_FALSE, &value[0].x);
}

void Buffer::FillBytes(std::span<const std::byte> bytes) {
    // The first fill counts on the data staying; a second one shows that it changes, and from then
    // on the buffer is a streaming one. The id stays the same, so vertex arrays that refer to it
    // remain valid.
    const GLenum usage = _buffer ? GL_STREAM_DRAW : GL_STATIC_DRAW;
    if (!_buffer) _buffer = Make<glGenBuffers, glDeleteBuffers>();
    glBindBuffer(GL_ARRAY_BUFFER, _buffer.Id());
    glBufferData(GL_ARRAY_BUFFER, std::ssize(bytes), bytes.data(), usage);
}

Geometry::Geometry(Layout layout)
    : _layout(std::move(layout)),
      _array(Make<glGenVertexArrays, glDeleteVertexArrays>()),
      _indices(Make<glGenBuffers, glDeleteBuffers>()) {}

void Geometry::SetIndices(std::span<const std::uint32_t> indices) {
    // The index buffer's binding is part of the vertex array, so the array must be bound first, or
    // another one would get these indices.
    glBindVertexArray(_array.Id());
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _indices.Id());
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size_bytes()), indices.data(),
                 GL_DYNAMIC_DRAW);
}

void Geometry::SetInstances(const Buffer& buffer, const Layout& layout, std::size_t first) {
    // A divisor of 1 moves on once per instance. The vertices' own attributes start at location 0,
    // so a layout of more than 8 would run into these.
    Attach(buffer, layout, firstInstanceLocation, first, 1);
}

void Geometry::Attach(const Buffer& buffer, const Layout& layout, std::size_t location, std::size_t first,
                      int divisor) {
    glBindVertexArray(_array.Id());
    glBindBuffer(GL_ARRAY_BUFFER, buffer.Id());
    for (const Attribute& attribute : layout.attributes) {
        const auto index = static_cast<GLuint>(location++);
        glEnableVertexAttribArray(index);
        // GL notes the buffer bound now along with the pointer. The start is moved instead of the
        // draw: item 10 with a stride of 32 and an offset of 16 begins at byte 336.
        glVertexAttribPointer(index, attribute.size, attribute.format == Attribute::Float ? GL_FLOAT : GL_UNSIGNED_BYTE,
                              attribute.format == Attribute::UnitByte, static_cast<GLsizei>(layout.stride),
                              reinterpret_cast<const void*>(first * layout.stride + attribute.offset));
        glVertexAttribDivisor(index, divisor);
    }
}

void Image::Bind(int unit) const {
    glActiveTexture(GL_TEXTURE0 + unit);
    glBindTexture(GL_TEXTURE_2D, _texture.Id());
}

void Image::Create(bool smooth, bool repeats, bool mipmaps) {
    if (!_texture) _texture = Make<glGenTextures, glDeleteTextures>();
    glBindTexture(GL_TEXTURE_2D, _texture.Id());
    const GLint filter = smooth ? GL_LINEAR : GL_NEAREST;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, mipmaps ? GL_LINEAR_MIPMAP_LINEAR : filter);
    for (const GLenum axis : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T}) {
        glTexParameteri(GL_TEXTURE_2D, axis, repeats ? GL_REPEAT : GL_CLAMP_TO_EDGE);
    }
}

void Image::Load(const Picture& picture, bool repeats, bool mipmaps) {
    Create(true, repeats, mipmaps);
    // Only reserves the storage; ReloadRows then fills all of it and builds the mipmaps.
    glTexImage2D(GL_TEXTURE_2D, 0, picture.channels == 1 ? GL_R8 : GL_RGBA8, picture.width, picture.height, 0,
                 FormatOf(picture), GL_UNSIGNED_BYTE, nullptr);
    ReloadRows(picture, 0, picture.height, mipmaps);
}

void Image::ReloadRows(const Picture& picture, int from, int to, bool mipmaps) {
    glBindTexture(GL_TEXTURE_2D, _texture.Id());
    // By default GL takes rows to start at multiples of 4 bytes, and would step 8 bytes for a
    // one-channel row of 5 pixels.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, from, picture.width, to - from, FormatOf(picture), GL_UNSIGNED_BYTE,
                    picture.bytes.data() + picture.Offset(0, from));
    if (mipmaps) glGenerateMipmap(GL_TEXTURE_2D);
}

void Image::LoadNumbers(std::span<const Vector4> numbers, int width) {
    // ES 3 cannot filter 32-bit float textures, so anything but the nearest texel would leave this
    // one incomplete.
    Create(false, false, false);
    // The count should be a multiple of the width: 12 numbers at width 4 make 3 rows.
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA32F, width, static_cast<int>(numbers.size()) / width, 0, GL_RGBA, GL_FLOAT,
                 numbers.data());
}

void Surface::Prepare(Kind kind, int width, int height) {
    if (kind == _kind && width == _width && height == _height) return;
    *this = Surface();
    // The texture's storage below is immutable, so another size or kind needs new objects
    // throughout.
    _framebuffer = BindNewFramebuffer();
    _image.Create(true, false, false);
    const bool shadows = kind == Kind::Shadows;
    glTexStorage2D(GL_TEXTURE_2D, 1, shadows ? GL_DEPTH_COMPONENT16 : GL_RGBA8, width, height);
    glFramebufferTexture2D(GL_FRAMEBUFFER, shadows ? GL_DEPTH_ATTACHMENT : GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D,
                           _image._texture.Id(), 0);
    const int samples = kind == Kind::Smooth ? sampleCount : 0;
    if (samples > 0) {
        // From here on the multisampled framebuffer is the bound one, so colour samples and depth
        // both go to it, with equal sample counts as GL demands.
        _smoothFramebuffer = BindNewFramebuffer();
        _samples = AttachStorage(GL_COLOR_ATTACHMENT0, GL_RGBA8, samples, width, height);
    }
    if (shadows) {
        // The image is still bound from Create. Its linear filter is only valid on a depth texture
        // while comparison is on.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    } else {
        _depth = AttachStorage(GL_DEPTH_ATTACHMENT, GL_DEPTH_COMPONENT24, samples, width, height);
    }
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
        throw Error("cannot draw into a picture of {} by {} pixels", width, height);
    }
    // Noted last, so that after a throw the size is still 0 by 0 and the next call tries again.
    _kind = kind;
    _width = width;
    _height = height;
}

void Surface::Use() const {
    glBindFramebuffer(GL_FRAMEBUFFER, (_smoothFramebuffer ? _smoothFramebuffer : _framebuffer).Id());
    glViewport(0, 0, _width, _height);
}

void Surface::Resolve() const {
    // Only colour is copied, and the plain framebuffer of a Smooth surface has no depth, so what
    // is drawn after this is not depth-tested.
    if (_smoothFramebuffer) Copy(_smoothFramebuffer.Id(), _framebuffer.Id());
}

void Surface::CopyToScreen() const {
    // Reads the plain framebuffer, so a Smooth surface has to be resolved first; the same goes for
    // Read.
    Copy(_framebuffer.Id(), 0);
}

void Surface::Copy(unsigned from, unsigned to) const {
    // A scissor left by an earlier draw would clip the blit.
    glDisable(GL_SCISSOR_TEST);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, from);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, to);
    glBlitFramebuffer(0, 0, _width, _height, 0, 0, _width, _height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    glBindFramebuffer(GL_FRAMEBUFFER, to);
}

Picture Surface::Read() const {
    Picture picture = Picture::Blank(_width, _height);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, _framebuffer.Id());
    // GL delivers the bottom row first.
    glReadPixels(0, 0, _width, _height, GL_RGBA, GL_UNSIGNED_BYTE, picture.bytes.data());
    return picture;
}

void Device::Apply(const State& state) {
    SetBlend(state.blend);
    SetScissor(state.scissor);
    // GL writes no depth while the test is off, so a draw that writes without comparing keeps it
    // on with GL_ALWAYS.
    Switch(GL_DEPTH_TEST, state.depthTest != DepthTest::Always || state.writesDepth);
    // Indexed by DepthTest, so the order must follow its values.
    constexpr GLenum comparisons[] = {GL_LEQUAL, GL_ALWAYS, GL_GREATER};
    glDepthFunc(comparisons[static_cast<int>(state.depthTest)]);
    glDepthMask(state.writesDepth);
    state.foreground ? glDepthRangef(0, foregroundDepth) : glDepthRangef(foregroundDepth, 1);
    Switch(GL_CULL_FACE, state.cullsBackFaces);
    glFrontFace(state.mirrored ? GL_CCW : GL_CW);
}

void Device::Clear(std::optional<Color> color) {
    // The depth mask and the scissor also govern glClear. This state stays in force, so the next
    // draw needs its own Apply.
    Apply({.writesDepth = true});
    if (color) glClearColor(color->r, color->g, color->b, color->a);
    glClear(GL_DEPTH_BUFFER_BIT | (color ? GL_COLOR_BUFFER_BIT : 0));
}

void Device::Draw(const Geometry& geometry, std::size_t first, std::size_t count, std::size_t instances) {
    if (count == 0 || instances == 0) return;
    glBindVertexArray(geometry._array.Id());
    glDrawElementsInstanced(GL_TRIANGLES, static_cast<GLsizei>(count), GL_UNSIGNED_INT,
                            reinterpret_cast<const void*>(first * sizeof(std::uint32_t)),
                            static_cast<GLsizei>(instances));
    ++drawCalls;
    triangles += count / 3 * instances;
    _queued += count / 3 * instances;
    // With a limit of 1000, two draws of 600 triangles flush once, after the second, and counting
    // starts again from 0.
    if (handOverEvery > 0 && _queued >= handOverEvery) {
        glFlush();
        _queued = 0;
    }
}

void Device::Finish() {
    glFinish();
    _queued = 0;
}

void Device::CheckErrors() {
    // glGetError clears what it returns, so an error is reported once, as in 0x0502.
    if (const GLenum error = glGetError()) throw Error("OpenGL error {:#06x}", error);
}

bool DrawsInSoftware() {
    // Needs a current context, without which there is no renderer string to read.
    const std::string_view renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    return std::ranges::any_of(std::array{"llvmpipe", "softpipe", "SwiftShader", "Software"},
                               [&](const char* name) { return renderer.find(name) != renderer.npos; });
}

}  // namespace Engine::Gl
