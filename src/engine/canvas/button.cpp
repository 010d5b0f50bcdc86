/*
 * Describes a Button as a Widget with one more field, `onClick`.
 */
#include "engine/canvas/button.h"

namespace Engine {

void Button::Describe(Description<Button>& type) {
    type.Base<Widget>();
    type.Field("onClick", &Button::onClick);
}

}  // namespace Engine
