/*
 * Holds the GLSL for drawing canvas shapes. The fragment shader finds how far a pixel is from a
 * shape's edge, from a rounded box, a distance texture or a sparkle formula chosen by vShape.w,
 * and turns that into coverage about one pixel wide or as soft as vEdge.z. It fills the band
 * between the distances vEdge.y and vEdge.x, so the same shape can give a fill or an outline. For
 * a distance texture vShape.z is the reach: a texel of 0.75 with a reach of 14 means (1 - 1.5) *
 * 14 = -7, which is 7 inside the edge.
 */
#pragma once

#include <string_view>

namespace Engine {

// Passes on two positions in points: xy for the part, sector and dot effects, zw relative to the
// middle of the shape. The position is already in world space, so clipFromWorld can take it
// straight into the plane of the mask, where the fragment shader compares it with clipBox. Shape
// and edge are flat, hence not blended across a triangle, so its vertices should carry equal
// values.
inline constexpr std::string_view canvasVertexShader = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec4 points;
layout(location = 2) in vec2 uv;
layout(location = 3) in vec4 color;
layout(location = 4) in vec4 shape;
layout(location = 5) in vec4 edge;

uniform mat4 viewProjection;
uniform mat4 clipFromWorld;

out vec4 vPoints;
out vec4 vUvAndClip;
out vec4 vColor;
flat out vec4 vShape;
flat out vec4 vEdge;

void main() {
    vPoints = points;
    vUvAndClip = vec4(uv, (clipFromWorld * vec4(position, 1.0)).xy);
    vColor = color;
    vShape = shape;
    vEdge = edge;
    gl_Position = viewProjection * vec4(position, 1.0);
}
)";

/// Every shape is a distance to its edge, which gives smooth edges, outlines and shadows alike.
/// The rarer effects are compiled only where EFFECTS is defined, since a software renderer runs every branch.
inline constexpr std::string_view canvasFragmentShader = R"(
in vec4 vPoints;
in vec4 vUvAndClip;
in vec4 vColor;
flat in vec4 vShape;
flat in vec4 vEdge;

uniform sampler2D picture;
uniform vec4 clipBox;  // the middle and half the size
uniform float clipRound;
uniform vec4 partBox;
uniform vec4 graphicBox;
uniform vec2 sector;
uniform float uncovered;

out vec4 result;

const float field = 1.0, pictured = 2.0, sparkle = 3.0;

float BoxDistance(vec2 point, vec2 halfSize, float radius) {
    vec2 beyond = abs(point) - halfSize + radius;
    return length(max(beyond, 0.0)) + min(max(beyond.x, beyond.y), 0.0) - radius;
}

float PixelSize(vec2 point) {
    return max(0.7071 * length(vec4(dFdx(point), dFdy(point))), 1e-6);
}

float Inside(float away, float width) {
    return clamp(0.5 - away / width, 0.0, 1.0);
}

#ifdef EFFECTS
float InSector(vec2 point, float pixel) {
    const float turn = 6.2831853;
    float sweep = abs(sector.y);
    float fromMiddle = abs(fract(atan(point.x, point.y) / turn - sector.x - sector.y / 2.0 + 0.5) - 0.5);
    return sweep < 1.0 ? Inside((fromMiddle - sweep / 2.0) * turn * length(point), pixel) : 1.0;
}

// Dots that swell until they meet, those in the middle first.
float InDots(vec2 point, float pixel) {
    const float spacing = 60.0;
    vec2 centre = round(point / spacing) * spacing;
    float swell = clamp(2.0 * uncovered - length(centre) / (length(graphicBox.zw) + spacing), 0.0, 1.0);
    return uncovered < 1.0 ? Inside(length(point - centre) - swell * spacing * 0.75 + pixel, pixel) : 1.0;
}
#endif

void main() {
    float pixel = PixelSize(vPoints.xy);
    vec4 texel = texture(picture, vUvAndClip.xy);
    float kind = vShape.w;

    float away = BoxDistance(vPoints.zw, vShape.xy, vShape.z);
    if (kind == field) away = (1.0 - 2.0 * texel.r) * vShape.z;
    if (kind == sparkle) away = vShape.x * (1.0 - length(min(abs(vPoints.zw) / vShape.xy, 1.0) - 1.0));

    float width = max(vEdge.z, pixel);
    float cover = Inside(away - vEdge.x, width) * (1.0 - Inside(away - vEdge.y, width));
    if (vEdge.z > pixel) cover = smoothstep(0.0, 1.0, cover);

#ifdef EFFECTS
    cover *= Inside(BoxDistance(vUvAndClip.zw - clipBox.xy, clipBox.zw, clipRound), PixelSize(vUvAndClip.zw));
    cover *= Inside(BoxDistance(vPoints.xy - partBox.xy, partBox.zw, 0.0), pixel);
    cover *= InSector(vPoints.xy - graphicBox.xy, pixel) * InDots(vPoints.xy - graphicBox.xy, pixel);
#endif

    vec4 color = clamp(vColor, 0.0, 1.0) * (kind == pictured ? texel : vec4(1.0));
    result = vec4(color.rgb, vEdge.w) * color.a * cover;
}
)";

}  // namespace Engine
