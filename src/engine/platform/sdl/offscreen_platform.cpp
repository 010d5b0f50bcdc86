/*
 * Draws into an EGL pbuffer instead of a window. Context owns the OpenGL ES context and the
 * surface, and MakeCurrent fits the surface to the size it is given. BeginDrawing takes the
 * platform's present screen size, while ReadScreen keeps to that of the existing surface.
 */
#include "engine/platform/sdl/offscreen_platform.h"

#include <utility>

#include <EGL/egl.h>
#include <EGL/eglext.h>
#include <GLES3/gl3.h>

#include "engine/base/error.h"

namespace Engine {
namespace {

// Belongs straight after the EGL call it checks, since eglGetError reports on the latest call in
// the thread.
void Require(bool done, std::string_view step) {
    if (!done) throw Error("cannot draw off screen with OpenGL ES 3.0: {} (EGL error {:#x})", step, eglGetError());
}

}  // namespace

/// The display is shared by the whole process and so is never terminated, which also keeps the driver loaded.
class OffscreenPlatform::Context {
public:
    Context() : _display(eglGetPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr)) {
        Require(eglInitialize(_display, nullptr, nullptr), "no driver");
        constexpr EGLint format[] = {EGL_SURFACE_TYPE,
                                     EGL_PBUFFER_BIT,
                                     EGL_RENDERABLE_TYPE,
                                     EGL_OPENGL_ES3_BIT,  //
                                     EGL_RED_SIZE,
                                     8,
                                     EGL_ALPHA_SIZE,
                                     8,  //
                                     EGL_DEPTH_SIZE,
                                     24,
                                     EGL_STENCIL_SIZE,
                                     8,  //
                                     EGL_NONE};
        EGLint found = 0;
        // eglChooseConfig also succeeds when nothing matches, so the count has to be checked as
        // well.
        Require(eglChooseConfig(_display, format, &_config, 1, &found) && found == 1, "no pixel format");
        constexpr EGLint version[] = {EGL_CONTEXT_MAJOR_VERSION, 3, EGL_NONE};
        _context = eglCreateContext(_display, _config, EGL_NO_CONTEXT, version);
        Require(_context != EGL_NO_CONTEXT, "no context");
    }

    ~Context() {
        // Another platform's context may be current by now, and that one must stay so.
        if (eglGetCurrentContext() == _context) eglMakeCurrent(_display, nullptr, nullptr, EGL_NO_CONTEXT);
        eglDestroySurface(_display, _surface);
        eglDestroyContext(_display, _context);
    }

    Context(const Context&) = delete;
    Context& operator=(const Context&) = delete;

    void MakeCurrent(ScreenInfo screen) {
        // A pbuffer cannot be resized, so another size needs a new one, and the old picture goes
        // with it. After a failure the surface is EGL_NO_SURFACE, so the next call tries again.
        if (_surface == EGL_NO_SURFACE || screen != _screen) {
            if (_surface != EGL_NO_SURFACE) eglDestroySurface(_display, _surface);
            const EGLint size[] = {EGL_WIDTH, screen.width, EGL_HEIGHT, screen.height, EGL_NONE};
            _surface = eglCreatePbufferSurface(_display, _config, size);
            _screen = screen;
            Require(_surface != EGL_NO_SURFACE, "no surface of that size");
        }
        Require(eglMakeCurrent(_display, _surface, _surface, _context), "the context cannot be used");
    }

    ScreenInfo Size() const { return _screen; }

private:
    EGLDisplay _display;
    EGLConfig _config = nullptr;
    EGLContext _context = EGL_NO_CONTEXT;
    EGLSurface _surface = EGL_NO_SURFACE;
    ScreenInfo _screen;
};

OffscreenPlatform::OffscreenPlatform(Options options)
    : WindowlessPlatform(std::move(options)), _context(std::make_unique<Context>()) {
    _context->MakeCurrent(Screen());
}

// Defined here because unique_ptr needs the complete Context to delete it.
OffscreenPlatform::~OffscreenPlatform() = default;

Picture OffscreenPlatform::ReadScreen() const {
    // The screen may have changed size since the last drawing. Asking for the surface's own size
    // keeps MakeCurrent from replacing it and losing the picture.
    const ScreenInfo size = _context->Size();
    _context->MakeCurrent(size);
    Picture picture = Picture::Blank(size.width, size.height);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
    glReadPixels(0, 0, size.width, size.height, GL_RGBA, GL_UNSIGNED_BYTE, picture.bytes.data());
    // A window ignores the alpha that blending leaves behind.
    for (std::size_t alpha = 3; alpha < picture.bytes.size(); alpha += 4) picture.bytes[alpha] = 255;
    return picture;
}

bool OffscreenPlatform::BeginDrawing() {
    // Taking the request also clears it, so one DrawNextFrame allows one drawn frame, however
    // often it was called before.
    if (!std::exchange(_wanted, false)) return false;
    _context->MakeCurrent(Screen());
    return true;
}

}  // namespace Engine
