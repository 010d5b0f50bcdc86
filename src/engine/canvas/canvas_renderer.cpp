/*
 * Paints canvases by walking their object trees. DrawScreen paints the screen canvases in one go,
 * and DrawWorld paints those in the world for one view, leaving out canvases whose layer the view
 * lacks. Both go through PaintCanvas and PaintTree and share one painter and _inWorld, so each
 * sets these up before walking and calls Draw last. What a parent passes on travels down in
 * Inherited, which is copied at each level, so a change made for one child does not reach its
 * siblings.
 */
#include "engine/canvas/canvas_renderer.h"

#include "engine/canvas/canvas_world.h"
#include "engine/canvas/graphic.h"
#include "engine/canvas/widget.h"
#include "engine/render/material.h"
#include "engine/render/render_world.h"
#include "engine/scene/runtime.h"

namespace Engine {
namespace {

constexpr float switchedOffGreyness = 0.9f;

// An inactive object, or one whose canvas is not live, counts as fully transparent, which ends the
// walk there and hides all below it.
float OwnAlpha(const SceneObject& object) {
    const auto* group = FindLive<CanvasGroup>(object);
    const auto* canvas = object.Find<Canvas>();
    if (!object.IsActive() || (canvas && !canvas->IsLive())) return 0;
    return group ? group->Alpha() : 1;
}

// Without an extent along x or y the matrix of PlaneToWorld has no inverse, and ApplyWidget and
// ApplyMask both need one.
bool IsFlattened(const Transform& transform) {
    return std::abs(transform.Scale().x * transform.Scale().y) < 1e-12f;
}

/// Leaves out the scale along z, which a flat thing has no use for and which may be 0.
Matrix4 PlaneToWorld(const Transform& transform) {
    return Compose(transform.Position(), transform.Rotation(), {Vector2(transform.Scale()), 1});
}

}  // namespace

CanvasRenderer::CanvasRenderer(Runtime& runtime) : _runtime(runtime), _painter(runtime.Get<Fonts>()) {
    RenderWorld& world = runtime.Get<RenderWorld>();
    world.On(Overlay::Canvas).Add(this, &CanvasRenderer::DrawScreen);
    world.drawingWorld.Add(this, &CanvasRenderer::DrawWorld);
}

void CanvasRenderer::DrawScreen(Gl::Device& device) {
    _painter.Begin();
    _inWorld = false;
    for (const Canvas* canvas : _runtime.Get<CanvasWorld>().Canvases()) {
        if (!canvas->IsInWorld()) PaintCanvas(*canvas);
    }
    // Maps the screen's lower left corner to (-1, -1) and its upper right to (1, 1): with a width
    // of 1920, x = 1440 becomes 1440 * 2 / 1920 - 1 = 0.5. The scale of 0 along z drops all depth.
    _painter.Draw(device, Compose({-1, -1, 0}, {}, {2.0f / _runtime.Screen().Size(), 0}));
}

void CanvasRenderer::DrawWorld(Gl::Device& device, const View& view) {
    _painter.Begin();
    _inWorld = true;
    for (const Canvas* canvas : _runtime.Get<CanvasWorld>().Canvases()) {
        // The layer of the canvas's own object decides for its whole tree; the layers of its
        // children are not asked.
        if (canvas->IsInWorld() && view.layers.Contains(canvas->Object().GetLayer())) PaintCanvas(*canvas);
    }
    _painter.Draw(device, view.viewProjection);
}

// PaintTree stops at nested canvases, so each one starts here and gathers the alpha of its
// ancestors itself: groups at 0.5 and 0.4 above it leave 0.2. Squash, greyness and clip are not
// gathered, so they end at a nested canvas.
void CanvasRenderer::PaintCanvas(const Canvas& canvas) {
    Inherited inherited;
    for (const SceneObject* above = canvas.Object().Parent(); above; above = above->Parent()) {
        inherited.alpha *= OwnAlpha(*above);
    }
    PaintTree(canvas.Object(), inherited);
}

void CanvasRenderer::PaintTree(const SceneObject& object, Inherited inherited) {
    inherited.alpha *= OwnAlpha(object);
    if (inherited.alpha <= 0 || IsFlattened(object.GetTransform())) return;
    // Comes before the graphics, so that a widget's own graphics are squashed and greyed too.
    ApplyWidget(object, inherited);
    for (const auto& component : object.Components()) {
        auto* graphic = dynamic_cast<Graphic*>(component.get());
        if (graphic && graphic->IsLive()) PaintGraphic(*graphic, inherited);
    }
    // Comes after the object's own graphics, so a mask clips its children but not the graphics
    // beside it.
    ApplyMask(object, inherited);
    for (const Transform* child : object.GetTransform().Children()) {
        if (!child->Object().Find<Canvas>()) PaintTree(child->Object(), inherited);
    }
}

void CanvasRenderer::ApplyWidget(const SceneObject& object, Inherited& inherited) {
    const auto* widget = FindLive<Widget>(object);
    if (!widget) return;
    if (!widget->Interactable() && widget->GreysOut()) inherited.greyness = switchedOffGreyness;
    const Vector2 squash = widget->Squash();
    if (squash == Vector2(1)) return;
    const Matrix4 toWorld = PlaneToWorld(object.GetTransform());
    const Vector2 centre = AreaOf(object).Centre();
    // Scales about the centre of the area. With a centre at x = 100 and a squash of 0.9 the shift
    // is 10, so 100 stays at 100 and 150 moves to 145. Multiplying from the right applies this
    // squash before those of the objects above.
    inherited.squash *= toWorld * Compose({centre * (1.0f - squash), 0}, {}, {squash, 1}) * glm::inverse(toWorld);
}

void CanvasRenderer::ApplyMask(const SceneObject& object, Inherited& inherited) {
    const auto* mask = FindLive<CanvasMask>(object);
    if (!mask) return;
    // Includes the squash, so that the clip follows a mask inside a squashed widget.
    const Matrix4 fromWorld = glm::inverse(inherited.squash * PlaneToWorld(object.GetTransform()));
    Rect area = AreaOf(object);
    if (const auto& outer = inherited.clip) {
        // Only one clip is kept, so the outer one is brought into this mask's plane and cut with
        // its area: 0 to 100 and 50 to 150 leave 50 to 100. If the two are turned against each
        // other, the box around the outer area is used, which is larger than the area. The outer
        // rounding is not carried over.
        const Bounds limit =
            Bounds{{outer->area.min, 0}, {outer->area.max, 0}}.Transformed(fromWorld * glm::inverse(outer->fromWorld));
        area = {glm::max(area.min, Vector2(limit.min)), glm::min(area.max, Vector2(limit.max))};
    }
    inherited.clip = {fromWorld, area, mask->round};
}

void CanvasRenderer::PaintGraphic(Graphic& graphic, const Inherited& inherited) {
    _painter.brush = {inherited.squash * PlaneToWorld(graphic.GetTransform()),
                      Color().WithAlpha(inherited.alpha * graphic.Alpha()), inherited.greyness};
    _painter.effects = {.clip = inherited.clip, .depthTest = _inWorld ? DepthTest::Nearer : DepthTest::Always};
    if (const Material* material = graphic.GetMaterial().Get()) {
        _painter.brush.tint = _painter.brush.tint * material->color;
        // On the screen the material has no say in this, and the test stays at Always.
        if (_inWorld) _painter.effects.depthTest = material->depthTest;
        const auto transition = material->properties.find(std::string_view("_Transition"));
        if (transition != material->properties.end()) _painter.effects.uncovered = transition->second;
    }
    // Tested after the material's colour is multiplied in, since that can bring the alpha to 0 as
    // well.
    if (_painter.brush.tint.a <= 0) return;
    _painter.SetGraphicArea(graphic.Area());
    graphic.Guard([&] { graphic.Paint(_painter); });
}

}  // namespace Engine
