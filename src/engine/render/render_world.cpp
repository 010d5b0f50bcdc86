/*
 * Draws a frame in the runtime's Draw phase from lists of the cameras, renderers and portals that
 * are enabled. Cameras with a target come first, then those that share the frame, then the
 * overlays, and at last the frame is copied to the screen. For each camera, Draw fills the
 * painter's list from the portals, renderers and debug lines and has it painted. The painter is
 * made in the first drawn frame, and its presence tells the other methods that drawing is
 * possible.
 */
#include "engine/render/render_world.h"

#include "engine/render/camera.h"
#include "engine/render/occlusion_portal.h"
#include "engine/render/renderer.h"
#include "engine/render/scene_painter.h"
#include "engine/scene/runtime.h"

namespace Engine {
namespace {

/// A debug line's width as a share of its distance.
constexpr float debugLineWidth = 0.005f;
/// Triangles that a software renderer sets up before it starts to shade them, on threads of its own.
constexpr std::size_t handOverEvery = 20000;

}  // namespace

RenderWorld::RenderWorld(Runtime& runtime) : _runtime(runtime) {
    runtime.On(Phase::Input).Add(this, [this] {
        // A line of 0 seconds ends at the moment it was added. It is still there in that frame's
        // Draw phase and goes at the next Input, even if the clock has not moved.
        std::erase_if(_debugLines, [this](const DebugLine& line) { return line.until <= _runtime.Time().Now(); });
    });
    runtime.On(Phase::Draw).Add(this, &RenderWorld::DrawFrame);
}

RenderWorld::~RenderWorld() = default;

Picture RenderWorld::Screenshot() const {
    if (!HasDrawn()) throw Error("no frame has been drawn yet");
    return _frame.Read();
}

void RenderWorld::DrawNow(const Camera& camera) {
    if (HasDrawn() && camera.target) DrawIntoTarget(camera);
}

void RenderWorld::DrawDebugLine(Vector3 from, Vector3 to, Color color, float seconds) {
    if (HasDrawn()) _debugLines.push_back({from, to, color, _runtime.Time().Now() + seconds});
}

void RenderWorld::Add(Renderer& renderer) {
    renderer._place = _renderers.size();
    _renderers.push_back(&renderer);
}

// The last renderer moves into the gap, so removal takes the same time for any number of them:
// taking B from A B C D leaves A D C. The list therefore keeps no order, and `_place` holds only
// while the renderer is in it.
void RenderWorld::Remove(Renderer& renderer) {
    _renderers.back()->_place = renderer._place;
    _renderers[renderer._place] = _renderers.back();
    _renderers.pop_back();
}

void RenderWorld::DrawFrame() {
    _frame.Prepare(SurfaceKind(), _runtime.Screen().width, _runtime.Screen().height);
    if (!_painter) {
        _painter = std::make_unique<ScenePainter>(_runtime, _device);
        _device.handOverEvery = Gl::DrawsInSoftware() ? handOverEvery : 0;
    }
    _device.drawCalls = 0;
    _device.triangles = 0;

    DrawCameras();
    // The overlays draw on the resolved picture, so this must come before them.
    _frame.Resolve();
    for (Event<Gl::Device&>& overlay : _overlays) _runtime.Log().Guard({}, [&] { overlay.Raise(_device); });
    _frame.CopyToScreen();
    _device.CheckErrors();
}

void RenderWorld::DrawCameras() {
    _camerasInOrder = _cameras;
    // Cameras of equal order are sorted by id, so that which one draws on top does not depend on
    // when they were enabled.
    std::ranges::sort(_camerasInOrder, {},
                      [](const Camera* camera) { return std::pair(camera->order, camera->Object().Id()); });
    for (const Camera* camera : _camerasInOrder) {
        // Targets are filled before the screen's cameras draw, so that a material showing one has
        // this frame's picture.
        if (camera->target) DrawIntoTarget(*camera);
    }
    std::erase_if(_camerasInOrder, [](const Camera* camera) { return camera->target != nullptr; });

    // No camera will clear the frame in these cases, so it is done here; otherwise the last
    // picture would remain underneath.
    if (_camerasInOrder.empty() || _camerasInOrder.front()->backdrop == Backdrop::Keep) {
        _frame.Use();
        _device.Clear(Color::Hex(0));
    }
    for (const Camera* camera : _camerasInOrder) Draw(*camera, _frame);
}

void RenderWorld::DrawIntoTarget(const Camera& camera) {
    const Gl::Surface& surface = camera.target->Surface(SurfaceKind());
    Draw(camera, surface);
    surface.Resolve();
}

void RenderWorld::Draw(const Camera& camera, const Gl::Surface& surface) {
    const Transform& eye = camera.GetTransform();
    const View view{camera, camera.ViewProjection(), eye.Position(), eye.Rotation(), surface.Size(), camera.layers};

    DrawList& list = _painter->Begin(view);
    // The portals go in before the renderers, so that they are known when things are submitted.
    for (const OcclusionPortal* portal : _portals) {
        if (!portal->open) list.cameraSight.HideBehind(*portal, view.position);
    }
    for (Renderer* renderer : _renderers) {
        if (view.layers.Contains(renderer->Object().GetLayer())) renderer->Guard([&] { renderer->Submit(list); });
    }
    for (const DebugLine& line : _debugLines) {
        for (const Vector3& end : {line.from, line.to}) {
            // The width grows with the distance, 0.05 metres at 10 metres, so a line looks equally
            // thick along its whole length.
            list.ribbons.Add({end, Distance(end, view.position) * debugLineWidth, line.color});
        }
        list.ribbons.End(Blend::Alpha, view.position);
    }

    _painter->Paint(view, surface);
    _runtime.Log().Guard({}, [&] { drawingWorld.Raise(_device, view); });
}

Gl::Surface::Kind RenderWorld::SurfaceKind() const {
    return antiAliasing ? Gl::Surface::Kind::Smooth : Gl::Surface::Kind::Plain;
}

}  // namespace Engine
