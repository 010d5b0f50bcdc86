/*
 * Replays the frame's input in order as presses, moves, releases and scrolls, and tells the
 * handlers under the pointer. A hit test tries canvases from last to first and, within a canvas,
 * later children before earlier ones and before their parent; the event then climbs to the nearest
 * ancestor that handles it. One press at a time is kept, as a pressed object, a dragged object and
 * two positions. Each step builds its event before it moves the last position on, because the
 * event's delta is measured from there.
 */
#include "engine/canvas/pointer_router.h"

#include "engine/canvas/canvas_world.h"
#include "engine/canvas/graphic.h"
#include "engine/scene/runtime.h"

namespace Engine {
namespace {

/// Inches that a press strays before it is a drag.
constexpr float dragThreshold = 0.05f;

template <class... Handlers>
bool Handles(const SceneObject& object) {
    return std::ranges::any_of(object.Components(), [](auto& it) { return (LiveHandler<Handlers>(*it) || ...); });
}

template <class... Handlers>
SceneObject* NearestHandling(SceneObject* object) {
    while (object && !Handles<Handlers...>(*object)) object = object->Parent();
    return object;
}

SceneObject* NearestPressable(SceneObject* object) {
    return NearestHandling<IPointerDownHandler, IPointerUpHandler, IPointerClickHandler>(object);
}

bool Covers(const SceneObject& object, Vector2 pixel) {
    const std::optional<Vector2> point = ScreenToLocal(object, pixel);
    return point && AreaOf(object).Contains(*point);
}

bool StopsPointer(const SceneObject& object) {
    const auto* graphic = FindLive<Graphic>(object);
    return (graphic && graphic->BlocksPointer()) ||
           Handles<IPointerDownHandler, IPointerUpHandler, IPointerClickHandler, IDragHandler, IScrollHandler>(object);
}

// A missing group or canvas is no obstacle. A canvas that is there but not live shuts out its
// whole subtree.
bool LetsPointerIn(const SceneObject& object) {
    const auto* group = FindLive<CanvasGroup>(object);
    const auto* canvas = object.Find<Canvas>();
    return object.IsActive() && (!group || group->BlocksRaycasts()) &&
           (!canvas || (canvas->IsLive() && canvas->TakesPointer()));
}

SceneObject* TopmostAt(SceneObject& object, Vector2 pixel) {
    // Outside a mask nothing below it can be hit, even children that reach beyond it.
    if (!LetsPointerIn(object) || (FindLive<CanvasMask>(object) && !Covers(object, pixel))) return nullptr;
    const auto children = object.GetTransform().Children();
    for (auto child = children.rbegin(); child != children.rend(); ++child) {
        // A nested canvas is tried in its own turn by CanvasObjectAt, not as part of its parent's
        // tree.
        if ((*child)->Object().Find<Canvas>()) continue;
        if (SceneObject* hit = TopmostAt((*child)->Object(), pixel)) return hit;
    }
    return StopsPointer(object) && Covers(object, pixel) ? &object : nullptr;
}

// Climbs to the root, because a search that starts at a nested canvas has not passed through the
// objects above it.
bool IsReachable(const SceneObject* object) {
    return !object || (LetsPointerIn(*object) && IsReachable(object->Parent()));
}

}  // namespace

void Submit(SceneObject& object) {
    Tell(&object, &ISubmitHandler::OnSubmit);
}

SceneObject* CanvasObjectAt(Runtime& runtime, Vector2 pixel) {
    CanvasWorld& world = runtime.Get<CanvasWorld>();
    // The areas must be current before any of them is tested.
    world.LayOut();
    // Two passes, so that a hit on any canvas outside the world wins over all those in it.
    for (const bool inWorld : {false, true}) {
        for (auto canvas = world.Canvases().rbegin(); canvas != world.Canvases().rend(); ++canvas) {
            if ((*canvas)->IsInWorld() != inWorld || !IsReachable(&(*canvas)->Object())) continue;
            if (SceneObject* hit = TopmostAt((*canvas)->Object(), pixel)) return hit;
        }
    }
    return nullptr;
}

PointerRouter::PointerRouter(Runtime& runtime) : _runtime(runtime) {
    runtime.On(Phase::Pointer).Add(this, &PointerRouter::Update);
}

void PointerRouter::SetFocus(Widget* widget) {
    // The focus changes hands before the old widget hears of it, so its handler already finds the
    // new state and may set the focus again.
    Widget* previous = std::exchange(_focus, widget).Get();
    if (previous && previous != widget) previous->Guard([&] { previous->OnFocusLost(); });
}

void PointerRouter::Update() {
    for (const InputEvent& event : _runtime.Input().Events()) {
        switch (event.kind) {
            case InputEvent::Kind::PointerDown: Press(event.position); break;
            case InputEvent::Kind::PointerMove: Move(event.position); break;
            case InputEvent::Kind::PointerUp: Release(event.position); break;
            case InputEvent::Kind::Scroll: Scroll(event.position); break;
            default: break;
        }
    }
}

void PointerRouter::Press(Vector2 pixel) {
    // The end of the last press may have been kept from the game, by the console for one.
    EndPress(EventAt(_lastPosition), false);
    SceneObject* hit = CanvasObjectAt(_runtime, pixel);
    // The two are sought separately and may differ: a press on a button inside a scroll view can
    // press the button and drag the view.
    _pressed = NearestPressable(hit);
    _dragged = NearestHandling<IDragHandler>(hit);
    // Both positions are set before the event is built, which gives the press a delta of zero.
    _pressPosition = _lastPosition = pixel;
    // Focus survives only a press on the focused widget or something within it; a press on nothing
    // drops it too.
    if (_focus && !(hit && hit->GetTransform().IsWithin(_focus->GetTransform()))) SetFocus(nullptr);
    Tell(_pressed, &IPointerDownHandler::OnPointerDown, EventAt(pixel));
}

void PointerRouter::Move(Vector2 pixel) {
    if (!_dragged || pixel == _lastPosition) return;
    const PointerEvent event = EventAt(pixel);
    if (!_dragging) {
        // At 200 dots per inch the press must stray 10 pixels. Until then the last position stays
        // put, so the first drag event carries the whole distance from the press.
        if (Distance(pixel, _pressPosition) < dragThreshold * _runtime.Screen().DotsPerInch()) return;
        _dragging = true;
        // Another object's drag takes the press over: the pressed object hears its end now and can
        // get no click later.
        if (_pressed != _dragged) LetGo(event);
    }
    _lastPosition = pixel;
    Tell(_dragged, &IDragHandler::OnDrag, event);
}

void PointerRouter::Release(Vector2 pixel) {
    // Comes first, so that a drag receives its last stretch, and so that a drag which starts only
    // here can still rule out the click.
    Move(pixel);
    EndPress(EventAt(pixel), _pressed && NearestPressable(CanvasObjectAt(_runtime, pixel)) == _pressed.Get());
}

// Handlers hear pointer up, then click, then drag end. With no press under way nobody is told
// anything, so it may be called at any time.
void PointerRouter::EndPress(const PointerEvent& event, bool isClick) {
    const Ref<SceneObject> pressed = LetGo(event);
    if (isClick) Tell(pressed, &IPointerClickHandler::OnPointerClick, event);
    if (std::exchange(_dragging, false)) Tell(_dragged, &IDragHandler::OnDragEnd, event);
    _dragged = nullptr;
}

Ref<SceneObject> PointerRouter::LetGo(const PointerEvent& event) {
    // Cleared before the call, so the end of a press is told once even if the handler leads back
    // here.
    const Ref<SceneObject> pressed = std::exchange(_pressed, nullptr);
    Tell(pressed, &IPointerUpHandler::OnPointerUp, event);
    return pressed;
}

void PointerRouter::Scroll(Vector2 notches) {
    const Vector2 pixel = _runtime.Input().PointerPosition();
    Tell(NearestHandling<IScrollHandler>(CanvasObjectAt(_runtime, pixel)), &IScrollHandler::OnScroll,
         PointerEvent{pixel, notches, pixel});
}

}  // namespace Engine
