#include "engine/render/scene_painter.h"

#include "engine/particles/particle_world.h"
#include "engine/render/camera.h"
#include "engine/render/environment.h"
#include "engine/scene/runtime.h"

namespace Engine {
namespace {

/// Texels along each side, about 4 cm each over the default reach. The tent's blur hides the difference from more,
/// which a software renderer pays for at each texel of each caster.
constexpr int shadowMapSide = 768;
/// Metres toward and away from the sun within which things cast shadows.
constexpr float shadowReach = 60;
/// Texels by which a surface is lifted along its normal, so that it does not shade itself.
constexpr float shadowOffset = 3;

constexpr std::string_view skyVertexShader = R"(
layout(location = 0) in vec2 corner;
uniform mat4 toDirection;
out vec3 vDirection;

void main() {
    vDirection = (toDirection * vec4(corner, 1.0, 0.0)).xyz;
    gl_Position = vec4(corner, 1.0, 1.0);
})";

constexpr std::string_view skyFragmentShader = R"(
in vec3 vDirection;
uniform vec3 skyColor;
uniform vec3 horizonColor;
out vec4 result;

void main() {
    result = vec4(mix(horizonColor, skyColor, smoothstep(0.0, 0.55, normalize(vDirection).y)), 1.0);
})";

/// The corners of a square cut by a line, of which there are at most five.
struct SkyPart {
    std::array<Vector2, 5> corners;
    std::size_t count = 0;
};

/// The part of the picture above the horizon, from -1 to 1 across it, where the direction through a point rises by the
/// dot product of `upward` with its two coordinates and 1.
SkyPart AboveHorizon(Vector3 upward) {
    const std::array<Vector2, 4> picture{{{-1, -1}, {-1, 1}, {1, 1}, {1, -1}}};
    const auto rise = [&](Vector2 corner) { return Dot(upward, Vector3(corner, 1)); };
    SkyPart part;
    for (std::size_t i = 0; i < picture.size(); ++i) {
        const Vector2 from = picture[i];
        const Vector2 to = picture[(i + 1) % picture.size()];
        if (rise(from) >= 0) part.corners[part.count++] = from;
        if ((rise(from) >= 0) != (rise(to) >= 0)) {
            part.corners[part.count++] = glm::mix(from, to, rise(from) / (rise(from) - rise(to)));
        }
    }
    return part;
}

Vector3 Rgb(Color color) {
    return color.ToVector();
}

/// Half the width of the shadow map, in metres. It reaches a little behind the camera.
float ShadowRadius(const Environment& environment) {
    return environment.shadowDistance * 0.57f;
}

float ShadowTexelSize(const Environment& environment) {
    return 2 * ShadowRadius(environment) / shadowMapSide;
}

Matrix4 SunViewProjection(const View& view, const Environment& environment) {
    const float radius = ShadowRadius(environment);
    const Quaternion toSunSpace = Inverse(LookRotation(-environment.sunDirection));
    const Vector3 centre =
        toSunSpace * (view.position + view.rotation * Axis::forward * (environment.shadowDistance - radius));
    // Moving by whole texels keeps the shadows' edges from crawling.
    const float texel = ShadowTexelSize(environment);
    const Vector3 scale = 1.0f / Vector3(radius, radius, shadowReach);
    return Compose(-glm::round(centre / texel) * texel * scale, {}, scale) * glm::mat4_cast(toSunSpace);
}

}  // namespace

ScenePainter::ScenePainter(Runtime& runtime, Gl::Device& device)
    : _runtime(runtime), _device(device), _sky(skyVertexShader, skyFragmentShader), _skyPart({sizeof(Vector2), {{2}}}) {
    _shadowMap.Prepare(Gl::Surface::Kind::Shadows, shadowMapSide, shadowMapSide);
    _skyPart.SetIndices(std::array<std::uint32_t, 9>{0, 1, 2, 0, 2, 3, 0, 3, 4});
}

DrawList& ScenePainter::Begin(const View& view) {
    const Environment& environment = Environment::InForce(_runtime);
    _sunViewProjection.reset();
    if (view.camera.shadows && environment.shadowDistance > 0)
        _sunViewProjection = SunViewProjection(view, environment);
    // The tent reaches a texel and a half beyond an edge, and the lift along the normal a few more.
    const float blur = (shadowOffset + 2) * ShadowTexelSize(environment);
    // A bump of the outline by less than the tent's half is lost in its blur. A box grown by less than the lift along
    // the normal still lets its faces out of its shadow.
    _list.Reset(view, _sunViewProjection, -Normalized(environment.sunDirection), blur,
                1.5f * ShadowTexelSize(environment), (shadowOffset - 0.5f) * ShadowTexelSize(environment));
    return _list;
}

void ScenePainter::Paint(const View& view, const Gl::Surface& surface) {
    _list.SettleShadows();
    SendBones();
    if (_sunViewProjection) PaintShadowMap();
    _shadowMap.GetImage().Bind(SurfacePrograms::ShadowUnit);

    const Camera& camera = view.camera;
    surface.Use();
    // The sky is the colour of its horizon below it, so that it need only be drawn above.
    const Color horizon = Environment::InForce(_runtime).horizonColor;
    _device.Clear(camera.backdrop == Backdrop::Keep  ? std::nullopt
                  : camera.backdrop == Backdrop::Sky ? std::optional(Color{horizon.r, horizon.g, horizon.b, 1})
                                                     : std::optional(camera.backgroundColor));
    PaintSurfaces(_list.opaque, view);
    if (camera.backdrop == Backdrop::Sky) PaintSky(view);
    PaintSurfaces(_list.blended, view);
    _list.ribbons.Flush(_device, view);
    _particles.Paint(_device, view, _runtime.Get<ParticleWorld>(), Environment::InForce(_runtime));
}

void ScenePainter::SendBones() {
    std::vector<Vector4>& rows = _list.boneRows;
    if (rows.empty()) return;
    constexpr int line = DrawList::boneRowsPerLine;
    rows.resize((rows.size() + line - 1) / line * line);
    _bones.Bind(SurfacePrograms::BoneUnit);
    _bones.LoadNumbers(rows, line);
}

void ScenePainter::PaintShadowMap() {
    _shadowMap.Use();
    _device.Clear(std::nullopt);
    _list.shadowCasters.Draw(_device, [this](const Batch& batch) {
        _programs.Use(batch.deformation, SurfacePrograms::Output::Depth).Set("viewProjection", *_sunViewProjection);
    });
}

void ScenePainter::PaintSurfaces(Batches& batches, const View& view) {
    const Gl::Program* last = nullptr;
    batches.Draw(_device, [&](const Batch& batch) {
        using Output = SurfacePrograms::Output;
        const Gl::Program& program = _programs.Use(batch.deformation,
                                                   batch.texture         ? Output::TexturedColor
                                                   : batch.litAtVertices ? Output::LitAtVertices
                                                                         : Output::Color,
                                                   batch.shadowed && _sunViewProjection);
        if (std::exchange(last, &program) != &program) {
            program.Set("viewProjection", view.viewProjection);
            program.Set("eye", view.position);
            program.Set("leastAlpha", batch.state.blend == Blend::Opaque ? 1.0f : 0.0f);
            SetLight(program);
        }
        if (!batch.texture) return;
        batch.texture->Bind(SurfacePrograms::TextureUnit);
        program.Set("mapping", static_cast<int>(batch.mapping));
    });
}

void ScenePainter::SetLight(const Gl::Program& program) const {
    const Environment& environment = Environment::InForce(_runtime);
    program.Set("toSun", Normalized(environment.sunDirection));
    program.Set("sunColor", Rgb(environment.sunColor));
    program.Set("shadeAbove", Rgb(environment.shadeAbove));
    program.Set("shadeBelow", Rgb(environment.shadeBelow));
    program.Set("fogColor", Rgb(environment.fogColor));
    program.Set("fogRange",
                Vector2(environment.fogStart, 1 / std::max(environment.fogEnd - environment.fogStart, 0.01f)));

    const Vector3 halfRange = Vector3(1, 1, 1 - Gl::foregroundDepth) / 2.0f;
    program.Set("toShadowMap", Compose(1.0f - halfRange, {}, halfRange) * _sunViewProjection.value_or(Matrix4()));
    program.Set("shadowStrength", _sunViewProjection ? 1.0f : 0.0f);
    program.Set("shadowTexel", 1.0f / shadowMapSide);
    program.Set("shadowOffset", shadowOffset * ShadowTexelSize(environment));
}

void ScenePainter::PaintSky(const View& view) {
    const Environment& environment = Environment::InForce(_runtime);
    const float height = std::tan(Radians(view.camera.fieldOfView) / 2);
    const Matrix4 toDirection = Compose({}, view.rotation, {height * view.size.x / view.size.y, height, 1});
    const SkyPart part = AboveHorizon({toDirection[0][1], toDirection[1][1], toDirection[2][1]});
    if (part.count < 3) return;
    _skyPart.SetVertices(std::span(part.corners.data(), part.count));
    _sky.Use();
    _sky.Set("toDirection", toDirection);
    _sky.Set("skyColor", Rgb(environment.skyColor));
    _sky.Set("horizonColor", Rgb(environment.horizonColor));
    _device.Apply({.blend = Blend::Opaque, .depthTest = DepthTest::Nearer});
    _device.Draw(_skyPart, 0, 3 * (part.count - 2));
}

}  // namespace Engine
