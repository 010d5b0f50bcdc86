/*
 * Draws a finished ImGui frame with one program and one glyph texture, which is uploaded once, on
 * construction. For each draw list the indices are widened and the buffers refilled, then every
 * command with a visible area is drawn under its own clip rectangle.
 */
#include "engine/console/widget_painter.h"

#include <imgui.h>

namespace Engine {
namespace {

// Maps pixels from the top left to clip space: on an 800 by 600 screen, (400, 150) becomes (0,
// 0.5).
constexpr std::string_view vertexShader = R"(
layout(location = 0) in vec2 position;
layout(location = 1) in vec2 glyphPosition;
layout(location = 2) in vec4 color;
uniform vec2 screen;
out vec2 uv;
out vec4 tint;

void main() {
    uv = glyphPosition;
    tint = color;
    gl_Position = vec4((position / screen * 2.0 - 1.0) * vec2(1, -1), 0, 1);
})";

// The texture's single channel is coverage, so it scales only the alpha. ImGui's plain shapes
// point at a white texel and keep their full colour.
constexpr std::string_view fragmentShader = R"(
uniform sampler2D glyphs;
in vec2 uv;
in vec4 tint;
out vec4 result;

void main() {
    result = vec4(tint.rgb, tint.a * texture(glyphs, uv).r);
})";

}  // namespace

WidgetPainter::WidgetPainter(ImFontAtlas& fonts)
    : _program(vertexShader, fragmentShader),
      _geometry({sizeof(ImDrawVert),
                 {{2, offsetof(ImDrawVert, pos)},
                  {2, offsetof(ImDrawVert, uv)},
                  {4, offsetof(ImDrawVert, col), Gl::Attribute::UnitByte}}}) {
    Picture picture{.channels = 1};
    unsigned char* coverage = nullptr;
    fonts.GetTexDataAsAlpha8(&coverage, &picture.width, &picture.height);
    // The atlas owns `coverage`, one byte per pixel, so the picture takes a copy.
    picture.bytes.assign(coverage, coverage + picture.width * picture.height);
    _glyphs.Load(picture, false, false);
}

void WidgetPainter::Draw(Gl::Device& device, const ImDrawData& frame) {
    _program.Use();
    _program.Set("screen", Vector2(frame.DisplaySize.x, frame.DisplaySize.y));
    _glyphs.Bind(0);
    for (const ImDrawList* list : std::span(frame.CmdLists, frame.CmdListsCount)) {
        Draw(device, *list, frame.DisplaySize.y);
    }
}

void WidgetPainter::Draw(Gl::Device& device, const ImDrawList& list, float screenHeight) {
    // The library's 16-bit indices count from each command's own first vertex.
    _indices.assign(list.IdxBuffer.begin(), list.IdxBuffer.end());
    // All indices are adjusted before the upload that the draws below share. With a vertex offset
    // of 65500, index 100 becomes 65600, which needs more than 16 bits.
    for (const ImDrawCmd& command : list.CmdBuffer) {
        for (auto& index : std::span(_indices).subspan(command.IdxOffset, command.ElemCount))
            index += command.VtxOffset;
    }
    _geometry.SetVertices(std::span(list.VtxBuffer.begin(), list.VtxBuffer.end()));
    _geometry.SetIndices(_indices);
    for (const ImDrawCmd& command : list.CmdBuffer) {
        const ImVec4& clip = command.ClipRect;
        if (clip.z <= clip.x || clip.w <= clip.y) continue;
        // The clip holds left, top, right and bottom from the top; at height 600, 100 to 300
        // becomes 300 to 500 from the bottom.
        device.Apply({.scissor = Rect{{clip.x, screenHeight - clip.w}, {clip.z, screenHeight - clip.y}}});
        device.Draw(_geometry, command.IdxOffset, command.ElemCount);
    }
}

}  // namespace Engine
