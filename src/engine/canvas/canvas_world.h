#pragma once

#include "engine/canvas/canvas.h"
#include "engine/platform/platform.h"

namespace Engine {

/// Keeps the live canvases in order, and lays them out in the frames in which something has changed.
class CanvasWorld final : public Referable {
public:
    explicit CanvasWorld(Runtime& runtime);

    void Add(Canvas& canvas);
    void Remove(Canvas& canvas);
    /// From back to front.
    std::span<Canvas* const> Canvases() const { return _canvases; }

    void Invalidate() { _stale = true; }
    void LayOut();

private:
    Runtime& _runtime;
    std::vector<Canvas*> _canvases;
    ScreenInfo _screen;
    bool _stale = false;
};

}  // namespace Engine
