/*
 * Turns rows of knots into strips of triangles that face the eye. Add gathers one ribbon's knots,
 * End makes two corners of each and joins them to the pair before, and Flush draws what has been
 * ended. Knots not yet ended stay for the next End.
 */
#include "engine/render/ribbons.h"

namespace Engine {
namespace {

constexpr std::string_view vertexShader = R"(
layout(location = 0) in vec4 positionAndSide;
layout(location = 1) in vec4 color;
uniform mat4 viewProjection;
out float vSide;
out vec4 vColor;

void main() {
    vSide = positionAndSide.w;
    vColor = color;
    gl_Position = viewProjection * vec4(positionAndSide.xyz, 1.0);
})";

constexpr std::string_view fragmentShader = R"(
in float vSide;
in vec4 vColor;
out vec4 result;

void main() {
    result = vColor * (1.0 - smoothstep(0.55, 1.0, abs(vSide)));
})";

}  // namespace

Ribbons::Ribbons()
    : _program(vertexShader, fragmentShader),
      _geometry({sizeof(Corner), {{4, offsetof(Corner, position)}, {4, offsetof(Corner, color)}}}) {}

void Ribbons::End(Blend blend, Vector3 eye) {
    for (std::size_t i = 0; i < _knots.size(); ++i) {
        const Knot& knot = _knots[i];
        // Runs from the knot before to the knot after; at either end the knot itself stands in for
        // the missing one.
        const Vector3 along = _knots[std::min(i + 1, _knots.size() - 1)].position - _knots[i > 0 ? i - 1 : 0].position;
        const Vector3 across = Normalized(Cross(Normalized(along), knot.position - eye)) * knot.width / 2.0f;
        const auto next = static_cast<std::uint32_t>(_corners.size());
        // At the first ribbon's third knot next is 4, which gives triangles 2, 3, 4 and 4, 3, 5. A
        // ribbon's first knot adds none, so ribbons stay apart.
        if (i > 0) _indices.insert(_indices.end(), {next - 2, next - 1, next, next, next - 1, next + 1});
        for (const float side : {-1.0f, 1.0f}) {
            _corners.push_back(
                {knot.position + across * side, side, Premultiplied(knot.color, blend == Blend::Additive)});
        }
    }
    _knots.clear();
}

void Ribbons::Flush(Gl::Device& device, const View& view) {
    if (!_indices.empty()) {
        _geometry.SetVertices(_corners);
        _geometry.SetIndices(_indices);
        _program.Use();
        _program.Set("viewProjection", view.viewProjection);
        device.Apply({.blend = Blend::Premultiplied, .depthTest = DepthTest::Nearer});
        device.Draw(_geometry, 0, _indices.size());
    }
    // The indices count from the start of the corners, so both are emptied together.
    _corners.clear();
    _indices.clear();
}

}  // namespace Engine
