#pragma once

#include "engine/particles/particle_types.h"
#include "engine/render/camera.h"
#include "engine/render/render_types.h"
#include "engine/render/render_world.h"
#include "support/drawing_test.h"

namespace Engine {

inline constexpr Color black = Color::Hex(0x000000);
inline constexpr Color red = Color::Hex(0xFF0000);
inline constexpr Color green = Color::Hex(0x00FF00);
inline constexpr Color blue = Color::Hex(0x0000FF);

/// A camera at the origin that looks along z into the dark, and materials that show their plain colours.
class RenderTest : public DrawingTest {
protected:
    void SetUp() override {
        RegisterRenderTypes(types);
        RegisterParticleTypes(types);
        options.screen = {160, 120};
        Write("cube", "Model: {shapes: [{bevel: 0}]}");
        Write("red", "Material: {color: FF0000, glow: 1}");
        Write("green", "Material: {color: 00FF00, glow: 1}");
        Write("blue", "Material: {color: 0000FF, glow: 1}");
        Load("objects: [{name: Eye, components: {Camera: {backdrop: Plain, backgroundColor: '000000'}}}]");
    }

    Camera& Eye() { return Get<Camera>("Eye"); }
    RenderWorld& World() { return GetRuntime().Get<RenderWorld>(); }

    /// Draws a frame and gives the colour in which a place in the world appears.
    Color Seen(Vector3 place) {
        const Picture picture = Draw();
        const glm::ivec3 pixel = Eye().WorldToScreenPoint(place);
        return picture.At(pixel.x, pixel.y);
    }
};

}  // namespace Engine
