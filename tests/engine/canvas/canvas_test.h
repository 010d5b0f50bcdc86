/*
 * Extends any scene fixture with what canvas tests need: the registered types, a canvas loaded
 * from a list of children, and pointer gestures. LoadCanvas comes first, as positions can be asked
 * for only once a frame has laid the objects out.
 */
#pragma once

#include "engine/canvas/canvas.h"
#include "engine/canvas/canvas_types.h"
#include "engine/particles/particle_types.h"
#include "engine/render/render_types.h"
#include "engine/tween/tween_types.h"
#include "support/drawing_test.h"

namespace Engine {

inline void RegisterTypesForCanvas(TypeRegistry& types) {
    RegisterCanvasTypes(types);
    RegisterRenderTypes(types);
    RegisterTweenTypes(types);
    RegisterParticleTypes(types);
}

// Members of Base are reached through `this->` because the base depends on the template parameter
// and is not searched otherwise.
template <class Base>
class CanvasFixture : public Base {
protected:
    CanvasFixture() { RegisterTypesForCanvas(this->types); }

    /// Loads a screen canvas with those children, given as the items of a flow list, and lays it out.
    void LoadCanvas(std::string_view children) {
        this->Load(fmt::format("objects: [{{name: Canvas, components: {{Canvas: ~}}, children: [{}]}}]", children));
        this->RunFrames();
    }

    Vector2 CentreOf(std::string_view name) { return ScreenCentreOf(this->Object(name)); }

    void Tap(Vector2 pixel) { Drag(pixel, pixel); }

    void Drag(Vector2 from, Vector2 to) {
        this->GetPlatform().PressPointer(from);
        // A frame runs before each move, so the press and the halfway point are seen separately.
        // The last move and the release arrive together in the final frame. A tap runs the same
        // steps without changing place.
        for (const float share : {0.5f, 1.0f}) {
            this->RunFrames();
            this->GetPlatform().MovePointer(Lerp(from, to, share));
        }
        this->GetPlatform().ReleasePointer(to);
        this->RunFrames();
    }
};

using CanvasTest = CanvasFixture<SceneTest>;

}  // namespace Engine
