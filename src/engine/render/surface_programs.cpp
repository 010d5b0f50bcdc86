/*
 * Holds the GLSL for drawing surfaces as text and builds programs from it on demand, one for each
 * deformation, output and choice of shadows that is asked for. Use looks in _programs first and
 * compiles only when the slot is empty, with macros that switch parts of the shared text on and
 * off. The vertex stage places the surface and, for LitAtVertices, also lights it; the pixel stage
 * does the rest. Each `in` of the pixel stage needs its `out` in the vertex stage under the same
 * macros, or a variant that reads it does not link.
 */
#include "engine/render/surface_programs.h"

#include "engine/render/draw_list.h"

namespace Engine {
namespace {

// Shared by both stages. The shade grows in step with how far a surface faces up, so a colour that is the same over a
// triangle is shaded for each vertex alone.
constexpr std::string_view shading = R"(
// A shape has one colour, which a software renderer need not work out again for each pixel.
#if SHAPE
#define OF_SHAPE flat
#else
#define OF_SHAPE
#endif

uniform vec3 shadeAbove;
uniform vec3 shadeBelow;
uniform vec3 toSun;
uniform vec3 sunColor;
uniform vec3 fogColor;
uniform vec2 fogRange;  // its start, and one over its length

// Pale surfaces take the colour of the sky's light. Saturated ones deepen in their own hue, or yellow turns muddy.
vec3 Shade(vec3 color, float upward) {
    float most = max(max(color.r, color.g), max(color.b, 0.001));
    float saturation = 1.0 - min(min(color.r, color.g), color.b) / most;
    vec3 rich = mix(0.76, 0.9, upward) * mix(vec3(1.0), color / most, 0.55);
    return mix(mix(shadeBelow, shadeAbove, upward), rich, smoothstep(0.1, 0.45, saturation));
}

float Facing(vec3 n) {
    return smoothstep(-0.1, 0.8, dot(n, toSun));
}

// The colour grows in step with the `light` that reaches a surface, so that one lit at its vertices need only weigh
// what it shows in the shade and in the sun at each pixel. The finish is gloss, rim, glow and fog.
vec3 Lit(vec3 base, vec4 finish, vec3 shade, vec3 n, vec3 toEye, float range, float light) {
    vec3 color = base * mix(shade, sunColor, light);
    float edge = 1.0 - clamp(dot(n, toEye), 0.0, 1.0);
    // On a sliver of a multisampled triangle the strength can come out far beyond its range.
    color = mix(color, base * 0.5 + 0.6, clamp(finish.y * edge * edge * edge, 0.0, 0.7));
    // The 40th power, by squaring: a software renderer spends far more on pow.
    float h = max(dot(n, normalize(toSun + toEye)), 0.0);
    float h8 = h * h;
    h8 *= h8;
    h8 *= h8;
    float h32 = h8 * h8;
    h32 *= h32;
    color += finish.x * light * h32 * h8;
    color = mix(color, base, finish.z);
    return mix(color, fogColor, clamp((range - fogRange.x) * fogRange.y, 0.0, 1.0) * finish.w);
}
)";

// A shape's top is scaled and shifted by `lean`, which grows from nothing at p.y = -0.5 to its
// full at 0.5: with p.x 0.5, core.x 2 and a top of 0.5, lean is -0.5 and the upper edge moves from
// 1 to 0.5. The cofactors keep normals upright under uneven scale, and their sign undoes the flip
// of a mirrored matrix. Lit is linear in `light`, so its values at 0 and 1 are enough for any
// shadow. Bone reads three neighbouring texels of one line, so BONE_ROWS_PER_LINE has to be a
// multiple of three.
constexpr std::string_view vertexShader = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec3 normal;
layout(location = 2) in vec2 uv;
#if SHAPE
layout(location = 3) in float rimShare;
#else
layout(location = 3) in vec4 vertexColor;
layout(location = 4) in vec4 boneIndices;
layout(location = 5) in vec4 boneWeights;
#endif
layout(location = 8) in mat3x4 toWorld;
layout(location = 11) in vec4 color;
layout(location = 12) in vec4 finish;
layout(location = 13) in vec4 uvPlacement;
layout(location = 14) in vec4 core;
layout(location = 15) in vec4 topAndFirstBone;

uniform mat4 viewProjection;
uniform mat4 toShadowMap;
uniform float shadowOffset;
uniform vec3 eye;
uniform int mapping;
uniform highp sampler2D bones;

#if COLOR
#if SHADOWED
out vec3 vInShadowMap;
#endif
#if AT_VERTICES
out vec3 vInShade;
out vec3 vInSun;  // what it gains in full sun
flat out float vAlpha;
#else
out vec4 vNormalAndRim;
out vec3 vToEye;
OF_SHAPE out vec4 vColor;
flat out vec3 vFinish;
#if !TEXTURED
OF_SHAPE out vec3 vShadeBelow;  // of a surface that faces down
OF_SHAPE out vec3 vShadeRise;   // what it gains as it turns up
#endif
#endif
#endif
#if TEXTURED
out vec3 vMapPoint;
out vec3 vMapNormal;
flat out vec4 vUvPlacement;
#endif

mat3x4 Bone(float index) {
    int first = 3 * int(topAndFirstBone.w + index);
    ivec2 at = ivec2(first % BONE_ROWS_PER_LINE, first / BONE_ROWS_PER_LINE);
    return mat3x4(texelFetch(bones, at, 0), texelFetch(bones, at + ivec2(1, 0), 0),
                  texelFetch(bones, at + ivec2(2, 0), 0));
}

void main() {
    vec3 p = position;
    vec3 n = normal;
    mat3x4 rows = toWorld;
#if SHAPE
    // The top of the core is moved sideways, which tilts the sides.
    vec2 lean = (p.xz * (topAndFirstBone.xy - 1.0) + vec2(0.0, topAndFirstBone.z)) * core.xz;
    n.y -= dot(n.xz, lean) / max(core.y, 0.0001);
    n = normalize(n);
    p = p * core.xyz + vec3(lean.x, 0.0, lean.y) * (p.y + 0.5) + n * core.w;
#elif SKIN
    rows = Bone(boneIndices.x) * boneWeights.x + Bone(boneIndices.y) * boneWeights.y +
           Bone(boneIndices.z) * boneWeights.z + Bone(boneIndices.w) * boneWeights.w;
#endif
    vec3 world = vec4(p, 1.0) * rows;
    gl_Position = viewProjection * vec4(world, 1.0);

#if COLOR
    mat3 cofactors = mat3(cross(rows[1].xyz, rows[2].xyz), cross(rows[2].xyz, rows[0].xyz),
                          cross(rows[0].xyz, rows[1].xyz));
    vec3 worldNormal = normalize(n * cofactors) * sign(dot(rows[0].xyz, cofactors[0]));
#if SHAPE
    vec4 base = color;
    vec4 surface = vec4(finish.x, finish.y * rimShare, finish.zw);
#else
    vec4 base = color * vertexColor;
    vec4 surface = finish;
#endif
#if AT_VERTICES
    float range = length(eye - world);
    vec3 toEye = (eye - world) / range;
    vec3 shade = Shade(base.rgb, worldNormal.y * 0.5 + 0.5);
    vInShade = Lit(base.rgb, surface, shade, worldNormal, toEye, range, 0.0);
    vInSun = (Lit(base.rgb, surface, shade, worldNormal, toEye, range, 1.0) - vInShade) * Facing(worldNormal);
    vAlpha = base.a;
#else
    vColor = base;
    vNormalAndRim = vec4(worldNormal, surface.y);
    vToEye = eye - world;
    vFinish = surface.xzw;
#if !TEXTURED
    vShadeBelow = Shade(base.rgb, 0.0);
    vShadeRise = Shade(base.rgb, 1.0) - vShadeBelow;
#endif
#endif
#if SHADOWED
    vInShadowMap = (toShadowMap * vec4(world + worldNormal * shadowOffset, 1.0)).xyz;
#endif
#endif

#if TEXTURED
    vec3 size = SHAPE == 1 ? core.xyz + 2.0 * core.w : vec3(1.0);
    vMapPoint = mapping == 0 ? vec3(uv - 0.5, 0.0) : mapping == 1 ? p / size : world;
    vMapNormal = mapping == 0 ? vec3(0.0, 0.0, -1.0) : mapping == 1 ? n : worldNormal;
    vUvPlacement = vec4(uvPlacement.xy, uvPlacement.zw + uvPlacement.xy * (mapping == 2 ? 0.0 : 0.5));
#endif
})";

// The depth that is kept follows from gl_Position alone. No pixel is discarded here, so neither
// alpha nor a texture changes the outline.
constexpr std::string_view depthShader = "void main() {}";

// Along each axis the two tap weights add up to 4, so the four products add up to 16, which the
// sum is divided by. With s at 0.5 both weights are 2 and the taps lie 0.75 texels to either side
// of the point. `within` fades the shadow out over the last fourteenth of the map, in depth too:
// at x = 0.98 it is 0.02 * 14 = 0.28, and from the border outward there is full light. Texel
// projects along the normal's largest axis, and the signs keep a picture from being mirrored on
// opposite sides.
constexpr std::string_view colorShader = R"(
#if SHADOWED
in vec3 vInShadowMap;
#endif
#if AT_VERTICES
in vec3 vInShade;
in vec3 vInSun;
flat in float vAlpha;
#else
in vec4 vNormalAndRim;
in vec3 vToEye;
OF_SHAPE in vec4 vColor;
flat in vec3 vFinish;  // gloss, glow, fog
#if !TEXTURED
OF_SHAPE in vec3 vShadeBelow;
OF_SHAPE in vec3 vShadeRise;
#endif
#endif
out vec4 result;

uniform float leastAlpha;
uniform float shadowStrength;
uniform float shadowTexel;
uniform highp sampler2DShadow shadowMap;

#if TEXTURED
in vec3 vMapPoint;
in vec3 vMapNormal;
flat in vec4 vUvPlacement;
uniform sampler2D picture;

vec4 Texel() {
    vec3 facing = abs(vMapNormal);
    vec3 p = vMapPoint;
    vec2 uv = facing.y > max(facing.x, facing.z) ? p.xz
              : facing.x > facing.z              ? vec2(p.z * sign(vMapNormal.x), p.y)
                                                 : vec2(-p.x * sign(vMapNormal.z), p.y);
    return texture(picture, uv * vUvPlacement.xy + vUvPlacement.zw);
}
#endif

float Sunlight() {
#if !SHADOWED
    // Out of the shadow map's reach, where the taps would all come to full light.
    return 1.0;
#else
    // Four filtered taps weighed to a tent over 3 by 3 texels, whose edges have no steps or rings.
    vec2 inTexels = vInShadowMap.xy / shadowTexel + 0.5;
    vec2 base = floor(inTexels);
    vec2 s = inTexels - base;
    vec2 w0 = 3.0 - 2.0 * s;
    vec2 w1 = 1.0 + 2.0 * s;
    vec2 p0 = (base + (2.0 - s) / w0 - 1.5) * shadowTexel;
    vec2 p1 = (base + s / w1 + 0.5) * shadowTexel;
    float depth = vInShadowMap.z;
    float light = w0.x * w0.y * texture(shadowMap, vec3(p0.x, p0.y, depth)) +
                  w1.x * w0.y * texture(shadowMap, vec3(p1.x, p0.y, depth)) +
                  w0.x * w1.y * texture(shadowMap, vec3(p0.x, p1.y, depth)) +
                  w1.x * w1.y * texture(shadowMap, vec3(p1.x, p1.y, depth));
    vec3 fromCentre = abs(vInShadowMap - 0.5);
    float within = clamp((0.5 - max(fromCentre.x, max(fromCentre.y, fromCentre.z))) * 14.0, 0.0, 1.0);
    return mix(1.0, light / 16.0, within * shadowStrength);
#endif
}

void main() {
#if AT_VERTICES
    result = vec4(vInShade + vInSun * Sunlight(), max(vAlpha, leastAlpha));
#else
    vec4 base = vColor;
#if TEXTURED
    base *= Texel();
#endif
    float range = length(vToEye);
    vec3 n = normalize(vNormalAndRim.xyz);
    float upward = n.y * 0.5 + 0.5;
#if TEXTURED
    vec3 shade = Shade(base.rgb, upward);
#else
    vec3 shade = vShadeBelow + vShadeRise * upward;
#endif
    vec4 finish = vec4(vFinish.x, vNormalAndRim.w, vFinish.yz);
    vec3 color = Lit(base.rgb, finish, shade, n, vToEye / range, range, Facing(n) * Sunlight());
    result = vec4(color, max(base.a, leastAlpha));
#endif
})";

}  // namespace

// The reference stays valid as long as this object does, since the array never moves its elements
// and a filled slot is not replaced.
const Gl::Program& SurfacePrograms::Use(Deformation deformation, Output output, bool shadowed) {
    // The enum values serve as indices, so they have to stay below 3 for the deformation and 4 for
    // the output. For Depth, `shadowed` changes neither stage but still picks the slot, so callers
    // that keep to one value share one program.
    std::optional<Gl::Program>& program =
        _programs[static_cast<int>(deformation)][static_cast<int>(output)][shadowed ? 1 : 0];
    // A GL program keeps its uniforms while others are in use, so the sampler units set after the
    // first build need not be set again.
    if (program) {
        program->Use();
        return *program;
    }
    // A bool prints as 0 or 1 under {:d}: Skin with Color and shadows gives SKIN, COLOR and
    // SHADOWED 1 and the other switches 0. TEXTURED and AT_VERTICES come from the same enum, so
    // they are never both 1, and the shaders rely on that. `shading` goes last because its own #if
    // reads SHAPE.
    const std::string prelude = fmt::format(
        "#define SHAPE {:d}\n#define SKIN {:d}\n#define COLOR {:d}\n#define TEXTURED {:d}\n#define AT_VERTICES {:d}\n"
        "#define SHADOWED {:d}\n#define BONE_ROWS_PER_LINE {}\n{}",
        deformation == Deformation::Shape, deformation == Deformation::Skin, output != Output::Depth,
        output == Output::TexturedColor, output == Output::LitAtVertices, shadowed, DrawList::boneRowsPerLine, shading);
    // `program` refers to the slot itself, so this fills the cache. If the build throws, the slot
    // stays empty and the next call tries again.
    program.emplace(vertexShader, output == Output::Depth ? depthShader : colorShader, prelude).Use();
    // Not every variant has all three samplers: `picture` is declared only when TEXTURED is 1, and
    // `bones` is read only when SKIN is 1. Set therefore has to put up with names that a program
    // lacks.
    program->Set("picture", TextureUnit);
    program->Set("shadowMap", ShadowUnit);
    program->Set("bones", BoneUnit);
    return *program;
}

}  // namespace Engine
