#pragma once

#include "engine/render/gl.h"

struct ImDrawData;
struct ImDrawList;
struct ImFontAtlas;

namespace Engine {

/// Draws what the immediate-mode interface laid out. May only be made while drawing.
class WidgetPainter {
public:
    explicit WidgetPainter(ImFontAtlas& fonts);

    void Draw(Gl::Device& device, const ImDrawData& frame);

private:
    void Draw(Gl::Device& device, const ImDrawList& list, float screenHeight);

    Gl::Program _program;
    Gl::Geometry _geometry;
    Gl::Image _glyphs;
    std::vector<std::uint32_t> _indices;
};

}  // namespace Engine
