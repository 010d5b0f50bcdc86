#pragma once

#include "engine/canvas/canvas.h"
#include "engine/canvas/canvas_painter.h"

namespace Engine {

class Graphic;
struct View;

/// Has the graphics of each canvas paint themselves: those in the world for each camera, those on the screen last.
class CanvasRenderer final : public Referable {
public:
    explicit CanvasRenderer(Runtime& runtime);

private:
    /// What an object takes over from those above it.
    struct Inherited {
        Matrix4 squash;  ///< from the world to where it is drawn
        float alpha = 1;
        float greyness = 0;
        std::optional<CanvasClip> clip;
    };

    void DrawScreen(Gl::Device& device);
    void DrawWorld(Gl::Device& device, const View& view);
    void PaintCanvas(const Canvas& canvas);
    void PaintTree(const SceneObject& object, Inherited inherited);
    void PaintGraphic(Graphic& graphic, const Inherited& inherited);
    static void ApplyWidget(const SceneObject& object, Inherited& inherited);
    static void ApplyMask(const SceneObject& object, Inherited& inherited);

    Runtime& _runtime;
    CanvasPainter _painter;
    bool _inWorld = false;
};

}  // namespace Engine
