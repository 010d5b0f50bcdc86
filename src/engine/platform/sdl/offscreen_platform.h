#pragma once

#include "engine/platform/windowless_platform.h"
#include "engine/render/picture.h"

namespace Engine {

/// A windowless platform that can draw. It needs no display, and draws only the frames that it is asked for.
class OffscreenPlatform final : public WindowlessPlatform {
public:
    /// Its OpenGL ES 3.0 context is current from here on. Throws when there is none to be had.
    explicit OffscreenPlatform(Options options = {});
    ~OffscreenPlatform() override;

    void DrawNextFrame() { _wanted = true; }
    /// The last frame that was drawn, as a window would show it.
    Picture ReadScreen() const;
    void SavePng(const std::filesystem::path& path) const { WriteFile(path, ReadScreen().ToPng()); }

    bool BeginDrawing() override;

private:
    class Context;

    std::unique_ptr<Context> _context;
    bool _wanted = false;
};

}  // namespace Engine
