/*
 * Describes the settings of the light, sky and fog, and keeps the enabled environments in a list
 * in RenderWorld, in the order in which they were enabled.
 */
#include "engine/render/environment.h"

#include "engine/render/render_world.h"
#include "engine/scene/runtime.h"

namespace Engine {

void Environment::Describe(Description<Environment>& type) {
    type.ExecutionOrder(engineOrder);
    type.Field("sunDirection", &Environment::sunDirection);
    type.Field("sunColor", &Environment::sunColor);
    type.Field("shadeAbove", &Environment::shadeAbove);
    type.Field("shadeBelow", &Environment::shadeBelow);
    type.Field("shadowDistance", &Environment::shadowDistance).Range(0, 100);
    type.Field("skyColor", &Environment::skyColor);
    type.Field("horizonColor", &Environment::horizonColor);
    type.Field("fogColor", &Environment::fogColor);
    type.Field("fogStart", &Environment::fogStart).AtLeast(0);
    type.Field("fogEnd", &Environment::fogEnd).Above(0);
    // These rules join fields or concern one axis, which the ranges above cannot express. Equal
    // fog distances are refused too, so the fog has a depth above 0.
    type.Check([](const Environment& environment) {
        if (environment.sunDirection.y <= 0) throw Error("'sunDirection' must point above the horizon");
        if (environment.fogEnd <= environment.fogStart) throw Error("'fogEnd' must lie beyond 'fogStart'");
    });
}

Environment& Environment::InForce(Runtime& runtime) {
    const std::vector<Environment*>& enabled = runtime.Get<RenderWorld>()._environments;
    return enabled.empty() ? runtime.Get<Environment>() : *enabled.back();
}

void Environment::OnEnable() {
    GetRuntime().Get<RenderWorld>()._environments.push_back(this);
}

void Environment::OnDisable() {
    // Removes it from wherever it stands. If A and then B were enabled, disabling B puts A back in
    // force, while disabling A leaves B there.
    std::erase(GetRuntime().Get<RenderWorld>()._environments, this);
}

}  // namespace Engine
