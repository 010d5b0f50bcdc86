/*
 * Measures frames of scenes that hold nothing but tweens or particle systems. Each benchmark
 * passes RunFrames a function that sets up one object; the scene is then run for 120 frames before
 * time and allocations are taken.
 */
#include <benchmark/benchmark.h>

#include "allocations.h"
#include "engine/assets/content_folders.h"
#include "engine/particles/particle_system.h"
#include "engine/platform/windowless_platform.h"
#include "engine/scene/runtime.h"
#include "engine/tween/tweens.h"

namespace Engine {
namespace {

/// Times whole frames of a scene of `count` objects that `furnish` has set up, once it is warm.
void RunFrames(benchmark::State& state, int count, void (*furnish)(SceneObject&)) {
    WindowlessPlatform platform;
    Runtime runtime(platform, {}, ContentFolders::OfThisBuild());
    for (int i = 0; i < count; ++i) furnish(runtime.Scenes().CreateObject("Effect"));
    for (int frame = 0; frame < 120; ++frame) runtime.RunFrame();

    const std::int64_t before = AllocationCount();
    for (auto _ : state) runtime.RunFrame();
    const auto allocations = static_cast<double>(AllocationCount() - before);
    state.counters["allocationsPerFrame"] = {allocations, benchmark::Counter::kAvgIterations};
}

void ThousandTweens(benchmark::State& state) {
    RunFrames(state, 1000, [](SceneObject& object) {
        // The loops are endless, so no tween finishes and drops out of the measurement. The empty
        // callback adds the cost of calling one at each loop.
        TweenPosition(object.GetTransform(), Axis::up, 0.5f).WithLoops(endlessLoops, LoopMode::Yoyo).OnLoop([] {});
    });
}
BENCHMARK(ThousandTweens)->Unit(benchmark::kMicrosecond);

void ThousandParticles(benchmark::State& state) {
    RunFrames(state, 10, [](SceneObject& object) {
        object.Add<ParticleSystem>([](ParticleSystem& system) {
            // Ten systems at 100 a second emit 1000 particles a second between them. Gravity, drag
            // and wander are all set, so that none of them is left out at zero.
            system.playOnEnable = system.looping = true;
            system.rateOverTime = 100;
            system.gravity = system.drag = system.wander = 1;
        });
    });
}
BENCHMARK(ThousandParticles)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace Engine
