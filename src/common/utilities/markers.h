#pragma once

#include "engine/render/texture.h"
#include "engine/scene/component.h"
#include "generated/engine_names.h"

namespace Pevrane::Common {

/// Marks an object as one of the developers' tools.
class DevTools final : public Component {};

/// Holds how a tool that shows touches is to draw them.
class InputMarkers final : public Component {
public:
    static void Describe(Description<InputMarkers>& type) {
        type.Field("color", &InputMarkers::color);
        type.Field("timeToStayOnScreen", &InputMarkers::timeToStayOnScreen).AtLeast(0);
        type.Field("size", &InputMarkers::size).AtLeast(0);
        type.Field("circleTexture", &InputMarkers::circleTexture);
    }

    Color color;
    float timeToStayOnScreen = 0;  ///< seconds
    float size = 0;                ///< pixels
    Ref<Texture> circleTexture;
};

}  // namespace Pevrane::Common
