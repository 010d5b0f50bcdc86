#pragma once

#include <array>
#include <memory>

#include "engine/base/event.h"
#include "engine/render/gl.h"
#include "engine/render/view.h"

namespace Engine {

class Environment;
class OcclusionPortal;
class Renderer;
class Runtime;
class ScenePainter;

/// What is drawn over the cameras' picture, in this order.
enum class Overlay { Canvas, Console, Count };

/// Draws the frames that the platform wants drawn: the cameras in order, and then the overlays.
class RenderWorld final : public Referable {
public:
    explicit RenderWorld(Runtime& runtime);
    ~RenderWorld() override;

    /// Raised once in each drawn frame, with drawing directed to the whole screen. There is no multisampling.
    Event<Gl::Device&>& On(Overlay overlay) { return _overlays[static_cast<std::size_t>(overlay)]; }
    /// Raised for each camera after all else that it sees, with the world's depth in place.
    Event<Gl::Device&, const View&> drawingWorld;

    /// Whether a frame has been drawn, and so whether there is a GL context.
    bool HasDrawn() const { return _painter != nullptr; }
    /// The last frame that was drawn. Throws when there is none.
    Picture Screenshot() const;
    /// Draws a camera, live or not, into its target at once. Does nothing before the first drawn frame.
    void DrawNow(const Camera& camera);
    /// Its counts are those of the last drawn frame.
    Gl::Device& Device() { return _device; }

    /// Shows a line for scaled seconds, or for this frame. It is dropped in a run that does not draw.
    void DrawDebugLine(Vector3 from, Vector3 to, Color color = {}, float seconds = 0);

    bool antiAliasing = true;

private:
    friend class Camera;
    friend class Environment;
    friend class OcclusionPortal;
    friend class Renderer;

    struct DebugLine {
        Vector3 from;
        Vector3 to;
        Color color;
        float until = 0;
    };

    void Add(Renderer& renderer);
    void Remove(Renderer& renderer);

    void DrawFrame();
    void DrawCameras();
    void DrawIntoTarget(const Camera& camera);
    void Draw(const Camera& camera, const Gl::Surface& surface);
    Gl::Surface::Kind SurfaceKind() const;

    Runtime& _runtime;
    std::vector<Renderer*> _renderers;
    std::vector<Camera*> _cameras;
    std::vector<Camera*> _camerasInOrder;
    std::vector<Environment*> _environments;
    std::vector<OcclusionPortal*> _portals;
    std::vector<DebugLine> _debugLines;
    std::array<Event<Gl::Device&>, static_cast<std::size_t>(Overlay::Count)> _overlays;

    Gl::Device _device;
    Gl::Surface _frame;
    std::unique_ptr<ScenePainter> _painter;
};

}  // namespace Engine
