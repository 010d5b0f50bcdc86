/*
 * Fits canvases to the screen and converts between pixels and points on the objects they carry. A
 * nested canvas takes its space and scale from the outermost one, found by walking up the parents,
 * while orders add up along that walk. Enabling a canvas enters it in the runtime's CanvasWorld
 * and disabling takes it out again.
 */
#include "engine/canvas/canvas.h"

#include "engine/canvas/canvas_renderer.h"
#include "engine/canvas/canvas_world.h"
#include "engine/canvas/pointer_router.h"
#include "engine/render/camera.h"
#include "engine/scene/runtime.h"

namespace Engine {
namespace {

bool IsOnWorldCanvas(const SceneObject& object) {
    const auto* canvas = object.FindInParents<Canvas>();
    return canvas && canvas->IsInWorld();
}

// Nothing when there is no main camera or its ray does not meet the plane.
std::optional<Vector3> PointOnPlane(const Transform& plane, Vector2 pixel) {
    const Camera* camera = Camera::Main(plane.GetRuntime());
    if (!camera) return std::nullopt;
    const Ray ray = camera->ScreenPointToRay(pixel);
    const std::optional<float> distance = ray.DistanceToPlane(plane.Position(), plane.Forward());
    return distance ? std::optional(ray.At(*distance)) : std::nullopt;
}

}  // namespace

void Describe(EnumDescription<CanvasSpace>& type) {
    type.Values({"Screen", "World"});
}

void Canvas::Describe(Description<Canvas>& type) {
    type.ExecutionOrder(engineOrder);
    type.Field("space", &Canvas::_space);
    // `PixelsPerUnit` divides by this, so neither side may be zero.
    type.Field("designSize", &Canvas::_designSize).Above(0);
    type.Field("order", &Canvas::_order).Range(-10000, 10000);
    type.Field("takesPointer", &Canvas::_takesPointer);
}

const Canvas* Canvas::Outer() const {
    // The search includes the object it starts from, so it starts at the parent, or a canvas would
    // find itself.
    return Object().Parent() ? Object().Parent()->FindInParents<Canvas>() : nullptr;
}

const Canvas& Canvas::Root() const {
    const Canvas* outer = Outer();
    return outer ? outer->Root() : *this;
}

// An order of 5 inside a canvas of order 10 gives 15. The described range binds each canvas's own
// order, not this sum.
int Canvas::Order() const {
    const Canvas* outer = Outer();
    return outer ? outer->Order() + _order : _order;
}

float Canvas::PixelsPerUnit() const {
    const Vector2 scale = GetRuntime().Screen().Size() / Root()._designSize;
    // The tighter side decides: a screen of 1080 by 1200 with a design of 540 by 960 allows 2 and
    // 1.25, so the result is 1.25.
    return std::min(scale.x, scale.y);
}

Rect Canvas::ScreenArea() const {
    // At least the design size, and more along the looser side: 1080 by 1200 pixels at 1.25 show
    // 864 by 960 units, centred on zero.
    const Vector2 half = GetRuntime().Screen().Size() / (2 * PixelsPerUnit());
    return {-half, half};
}

void Canvas::FitScreen() {
    if (!CoversScreen()) return;
    const Vector3 centre(GetRuntime().Screen().Size() / 2.0f, 0);
    const Vector3 scale(PixelsPerUnit());
    // Repeated calls leave the transform alone while the screen keeps its size.
    if (GetTransform().Position() == centre && GetTransform().LocalScale() == scale) return;
    GetTransform().SetPose(centre, {});
    GetTransform().SetLocalScale(scale);
}

void Canvas::OnEnable() {
    GetRuntime().Get<CanvasWorld>().Add(*this);
    GetRuntime().Get<PointerRouter>();
    GetRuntime().Get<CanvasRenderer>();
}

void Canvas::OnDisable() {
    GetRuntime().Get<CanvasWorld>().Remove(*this);
}

void CanvasGroup::Describe(Description<CanvasGroup>& type) {
    type.ExecutionOrder(engineOrder);
    type.Field("alpha", &CanvasGroup::_alpha).Range(0, 1);
    type.Field("interactable", &CanvasGroup::_interactable);
    type.Field("blocksRaycasts", &CanvasGroup::_blocksRaycasts);
}

void CanvasMask::Describe(Description<CanvasMask>& type) {
    type.ExecutionOrder(engineOrder);
    type.Field("round", &CanvasMask::round).AtLeast(0);
}

std::optional<Vector2> ScreenToLocal(const SceneObject& object, Vector2 pixel) {
    const Transform& transform = object.GetTransform();
    // A plane flattened along either axis has no way back from world to local coordinates.
    if (transform.Scale().x == 0 || transform.Scale().y == 0) return std::nullopt;
    // On a screen canvas the pixel already is the world position, and only the depth has to come
    // from the transform.
    const std::optional<Vector3> point =
        IsOnWorldCanvas(object) ? PointOnPlane(transform, pixel) : Vector3(pixel, transform.Position().z);
    if (!point) return std::nullopt;
    return Vector2(transform.PointToLocal(*point));
}

Vector2 ScreenCentreOf(const SceneObject& object) {
    const Vector3 centre = object.GetTransform().PointToWorld({AreaOf(object).Centre(), 0});
    const Camera* camera = IsOnWorldCanvas(object) ? Camera::Main(object.GetRuntime()) : nullptr;
    return camera ? camera->WorldToScreenPoint(centre) : centre;
}

}  // namespace Engine
