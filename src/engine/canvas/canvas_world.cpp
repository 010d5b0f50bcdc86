/*
 * Sorts and lays out the canvases in the Input and Layout phases, but does nothing while neither a
 * canvas nor the screen has changed.
 */
#include "engine/canvas/canvas_world.h"

#include "engine/canvas/layout_group.h"
#include "engine/scene/runtime.h"

namespace Engine {

CanvasWorld::CanvasWorld(Runtime& runtime) : _runtime(runtime) {
    runtime.On(Phase::Input).Add(this, &CanvasWorld::LayOut);
    runtime.On(Phase::Layout).Add(this, &CanvasWorld::LayOut);
}

void CanvasWorld::Add(Canvas& canvas) {
    _canvases.push_back(&canvas);
    Invalidate();
}

void CanvasWorld::Remove(Canvas& canvas) {
    // Erasing keeps the order of the rest, so no new sort is needed.
    std::erase(_canvases, &canvas);
}

void CanvasWorld::LayOut() {
    if (!_stale && _screen == _runtime.Screen()) return;
    _screen = _runtime.Screen();
    // The id settles equal orders, so the sequence is the same each time.
    std::ranges::sort(_canvases, {}, [](const Canvas* it) { return std::pair(it->Order(), it->Object().Id()); });
    for (Canvas* canvas : _canvases) {
        // Nested canvases are reached through their root.
        if (&canvas->Root() != canvas) continue;
        canvas->FitScreen();
        canvas->Guard([&] { ArrangeTree(canvas->Object()); });
        canvas->Object().ForEachObject(
            [](const SceneObject& object) {
                if (auto* rect = FindLive<RectTransform>(object)) rect->Place();
            },
            Inactive::Skip);
    }
    // Cleared last, so an Invalidate during the layout does not ask for another.
    _stale = false;
}

}  // namespace Engine
