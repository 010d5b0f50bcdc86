/*
 * Measures the drawing of a crowded scene, with and without anti-aliasing. The stage is written to
 * a temporary folder that is added to the content sources, then loaded by name and filled with
 * running figures and props. After the warm-up, each iteration draws one frame to its end, and the
 * loop adds up the calling thread's own processor time and allocations beside the benchmark's
 * timing.
 */
#include <cstdlib>
#include <ctime>

#include <benchmark/benchmark.h>

#include "allocations.h"
#include "engine/animation/animator.h"
#include "engine/engine_types.h"
#include "engine/particles/particle_world.h"
#include "engine/platform/sdl/offscreen_platform.h"
#include "engine/render/render_world.h"
#include "engine/scene/runtime.h"

using namespace Engine;

namespace {

constexpr int figureCount = 30;
constexpr int propCount = 300;
/// Long enough for the particles to turn over and for every runner to have struck every pose.
constexpr int warmUpFrames = 90;

// At 4000 particles a second the cap of 1000 would be reached within a quarter of a second, so the
// cap and not the rate limits a long run.
constexpr std::string_view stage = R"(
objects:
  - at: [0, 1.6, 0]
    turn: [6, 0, 0]
    components: {Camera: {}}
    children: [{use: templates/figures/hands}]
  - components:
      MeshRenderer: {model: models/showcase/floor, castsShadows: false}
  - at: [0, 2, 14]
    components:
      ParticleSystem:
        playOnEnable: true
        looping: true
        prewarm: true
        maxParticles: 1000
        rateOverTime: 4000
        size: [0.05, 0.2]
        emitter: {shape: Box, size: [8, 4, 20], angle: 180}
)";

TypeRegistry EngineTypes() {
    TypeRegistry types;
    RegisterEngineTypes(types);
    return types;
}

ContentFolders WithStage(const TemporaryFolder& folder) {
    WriteFile(folder.Path() / "stage.yaml", stage);
    ContentFolders folders = ContentFolders::OfThisBuild();
    // The folder is only referred to by its path, so it has to exist until the stage has been
    // loaded.
    folders.sources.push_back(folder.Path());
    return folders;
}

void Populate(Runtime& runtime) {
    // The fixed seed gives the same scene in every run, without which the figures could not be
    // compared.
    RandomSource random(1);
    const auto place = [&](const char* path, float x, float z) -> SceneObject& {
        return runtime.Scenes().Instantiate(*runtime.Assets().Load<Template>(path),
                                            {.position = Vector3(x, 0, z), .rotation = Euler({0, 180, 0})});
    };
    runtime.Scenes().LoadNow("stage");
    for (int i = 0; i < figureCount; ++i) {
        // The figures stand one metre apart in depth, from z = 4 to z = 33, and at most 2 to
        // either side.
        place("templates/figures/humanoid", random.Range(-2.0f, 2.0f), 4.0f + static_cast<float>(i))
            .Get<Animator>()
            .SetFloat("Speed", 2);
    }
    constexpr const char* props[] = {"templates/showcase/crate", "templates/showcase/barrel",
                                     "templates/showcase/cone"};
    for (int i = 0; i < propCount; ++i) {
        // Even props go to positive x and odd ones to negative. At 2.2 or more from the middle,
        // their origins keep clear of the figures' band.
        const float x = random.Range(2.2f, 4.0f) * (i % 2 == 0 ? 1.0f : -1.0f);
        // The offset is at most 0.4 on an axis, so each axis is scaled by 0.6 to 1.4.
        place(props[i % std::size(props)], x, random.Range(6.0f, 80.0f))
            .GetTransform()
            .SetLocalScale(Vector3(1) + random.InsideUnitSphere() * 0.4f);
    }
}

double ThreadSeconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

/// A whole frame of 540 by 960 pixels, until the last of them is drawn. The processor time is that of all threads, the
/// driver's too, since wall time on a busy machine follows the neighbours.
void BusyFrame(benchmark::State& state) {
    // Declared before the runtime and so destroyed after it, which keeps the stage's file in place
    // for as long as the runtime lives.
    const TemporaryFolder content;
    OffscreenPlatform platform;
    Runtime runtime(platform, EngineTypes(), WithStage(content));
    Populate(runtime);
    RenderWorld& world = runtime.Get<RenderWorld>();
    world.antiAliasing = state.range(0) != 0;
    const auto drawFrame = [&] {
        platform.DrawNextFrame();
        runtime.RunFrame();
        world.Device().Finish();
    };
    // These frames run before the first counter is read, so what they allocate is left out.
    for (int frame = 0; frame < warmUpFrames; ++frame) drawFrame();

    std::int64_t allocations = 0;
    double ownSeconds = 0;
    while (state.KeepRunning()) {
        const std::int64_t before = AllocationCount();
        const double started = ThreadSeconds();
        drawFrame();
        ownSeconds += ThreadSeconds() - started;
        allocations += AllocationCount() - before;
    }
    if (runtime.Log().ErrorCount() > 0) state.SkipWithError("errors were reported");
    // To hold two builds' pictures side by side.
    if (const char* folder = std::getenv("KELVRIM_BENCH_FRAMES")) {
        // The argument is part of the name, so the two runs write busy-frame-aa0.png and
        // busy-frame-aa1.png and neither replaces the other.
        platform.SavePng(std::filesystem::path(folder) / fmt::format("busy-frame-aa{}.png", state.range(0)));
    }
    // The calling thread feeds the rasteriser's threads, so a frame can take no less than this.
    state.counters["ownMs"] = {ownSeconds * 1000, benchmark::Counter::kAvgIterations};
    state.counters["allocations"] = {static_cast<double>(allocations), benchmark::Counter::kAvgIterations};
    state.counters["drawCalls"] = world.Device().drawCalls;
    state.counters["triangles"] = static_cast<double>(world.Device().triangles);
    state.counters["particles"] = runtime.Get<ParticleWorld>().ParticleCount();
}
BENCHMARK(BusyFrame)
    ->Name("Draw/BusyFrame")
    ->ArgName("antiAliasing")
    ->DenseRange(0, 1)
    ->Iterations(60)
    ->MeasureProcessCPUTime()
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
