#pragma once

#include "engine/platform/sdl/picture.h"
#include "engine/platform/windowless_platform.h"

namespace Engine {

/// A windowless platform that can draw. It needs no display, and draws only the frames that it is asked for.
class OffscreenPlatform final : public WindowlessPlatform {
public:
    /// Its OpenGL ES 3.0 context is current from here on. Throws when there is none to be had.
    explicit OffscreenPlatform(Options options = {});
    ~OffscreenPlatform() override;

    void DrawNextFrame() { _wanted = true; }
    /// The last frame that was drawn.
    const Picture& LastPicture() const { return _picture; }

    bool BeginDrawing() override;
    /// Throws when drawing raised an OpenGL error.
    void EndDrawing() override;

private:
    class Context;

    std::unique_ptr<Context> _context;
    Picture _picture;
    bool _wanted = false;
};

}  // namespace Engine
