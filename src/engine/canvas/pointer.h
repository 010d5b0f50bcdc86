#pragma once

#include "engine/scene/behaviour.h"

namespace Engine {

/// Positions are pixels from the bottom left.
struct PointerEvent {
    Vector2 position;
    Vector2 delta;  ///< since the last event of this press; for a scroll, the wheel's notches
    Vector2 pressPosition;
};

// A behaviour on a canvas hears the pointer by implementing these. Its object's area then takes the pointer, with or
// without a graphic. An event that the touched object does not handle goes to the nearest ancestor that does.

class IPointerDownHandler {
public:
    virtual void OnPointerDown(const PointerEvent& event) = 0;

protected:
    ~IPointerDownHandler() = default;
};

/// Hears every move of a press, once it has strayed a little from where it began.
class IDragHandler {
public:
    virtual void OnDrag(const PointerEvent& event) = 0;
    virtual void OnDragEnd(const PointerEvent&) {}

protected:
    ~IDragHandler() = default;
};

/// Hears the end of a press on its object, wherever that is, also when a drag of another object takes the press over.
class IPointerUpHandler {
public:
    virtual void OnPointerUp(const PointerEvent& event) = 0;

protected:
    ~IPointerUpHandler() = default;
};

/// Hears a press that began and ended on its object.
class IPointerClickHandler {
public:
    virtual void OnPointerClick(const PointerEvent& event) = 0;

protected:
    ~IPointerClickHandler() = default;
};

class IScrollHandler {
public:
    virtual void OnScroll(const PointerEvent& event) = 0;

protected:
    ~IScrollHandler() = default;
};

class ISubmitHandler {
public:
    virtual void OnSubmit() = 0;

protected:
    ~ISubmitHandler() = default;
};

/// The component, if it is a live behaviour that implements the handler.
template <class Handler>
Behaviour* LiveHandler(Component& component) {
    auto* behaviour = dynamic_cast<Handler*>(&component) ? dynamic_cast<Behaviour*>(&component) : nullptr;
    return behaviour && behaviour->IsLive() ? behaviour : nullptr;
}

/// Calls the object's live handlers of that kind, which is also how a handler passes an event on.
template <class Handler, class... Args>
void Tell(Ref<SceneObject> object, void (Handler::*method)(const Args&...), const Args&... args) {
    for (std::size_t i = 0; object && i < object->Components().size(); ++i) {
        if (Behaviour* behaviour = LiveHandler<Handler>(*object->Components()[i])) {
            behaviour->Guard([&] { (dynamic_cast<Handler*>(behaviour)->*method)(args...); });
        }
    }
}

/// Tells the object's enabled submit handlers, which is how a key presses a button.
void Submit(SceneObject& object);

/// The object that a press at that pixel would touch, or null.
SceneObject* CanvasObjectAt(Runtime& runtime, Vector2 pixel);

}  // namespace Engine
