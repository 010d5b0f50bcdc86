/*
 * Registers the canvas's types with a TypeRegistry, base types such as Graphic and TweenPlayer's
 * descendant CanvasTween included. Widget, which Dropdown describes as its base, is not in these
 * lists.
 */
#include "engine/canvas/canvas_types.h"

#include "engine/canvas/canvas.h"
#include "engine/canvas/canvas_particles.h"
#include "engine/canvas/canvas_tweens.h"
#include "engine/canvas/dropdown.h"
#include "engine/canvas/input_field.h"
#include "engine/canvas/layout_group.h"
#include "engine/canvas/scroll_view.h"
#include "engine/canvas/toggle.h"
#include "engine/reflect/type_registry.h"

namespace Engine {

void RegisterCanvasTypes(TypeRegistry& types) {
    types.Add<Canvas, CanvasGroup, CanvasMask, RectTransform, LayoutGroup, LayoutItem>();
    types.Add<Graphic, Image, RawImage, Label, CanvasParticles, Sprite>();
    types.Add<Button, Toggle, Slider, InputField, Dropdown, ScrollView, CanvasTween>();
}

}  // namespace Engine
