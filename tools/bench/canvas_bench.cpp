/*
 * Measures what a panel of widgets costs per frame, either updated alone or also drawn offscreen.
 * Both kinds go through MeasureFrames, which builds the panel, warms it up and then calls a
 * prepare function before each frame. That function decides whether the label stays as it is or
 * gets a new text.
 */
#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include "allocations.h"
#include "engine/canvas/label.h"
#include "engine/engine_types.h"
#include "engine/platform/sdl/offscreen_platform.h"
#include "engine/render/render_world.h"
#include "engine/scene/runtime.h"

namespace Engine {
namespace {

TypeRegistry EngineTypes() {
    TypeRegistry types;
    RegisterEngineTypes(types);
    return types;
}

/// Times frames of the panel of all widgets, each after `prepare`, and draws them when `drawn` is set. An undrawn
/// frame is the canvas's update and layout alone.
template <class Prepare>
void MeasureFrames(benchmark::State& state, bool drawn, Prepare prepare) {
    OffscreenPlatform platform;
    Runtime runtime(platform, EngineTypes(), ContentFolders::OfThisBuild());
    runtime.Scenes().Instantiate(*runtime.Assets().Load<Template>("templates/showcase/widget_panel"));
    Label& fitted = *runtime.Scenes().FindObject("Paragraph")->Find<Label>();
    RenderWorld& world = runtime.Get<RenderWorld>();
    int drawCalls = 0;
    const auto frame = [&] {
        prepare(fitted, runtime.Time().FrameCount());
        if (drawn) platform.DrawNextFrame();
        runtime.RunFrame();
        if (drawn) {
            // Waits for the drawing to end, so that its cost falls within the frame that caused
            // it.
            world.Device().Finish();
            drawCalls = world.Device().drawCalls;
        }
    };
    for (int warmUp = 0; warmUp < 4; ++warmUp) frame();

    std::int64_t allocations = 0;
    while (state.KeepRunning()) {
        const std::int64_t before = AllocationCount();
        frame();
        allocations += AllocationCount() - before;
    }
    // A run that reported errors, or drew nothing when it should have, is marked as failed instead
    // of giving a figure that looks good.
    if (runtime.Log().ErrorCount() > 0) state.SkipWithError("errors were reported");
    if (drawn && drawCalls == 0) state.SkipWithError("nothing was drawn");
    // The flag divides by the iterations: 600 allocations in 300 frames show as 2.
    state.counters["allocations"] = {static_cast<double>(allocations), benchmark::Counter::kAvgIterations};
    if (drawn) state.counters["drawCalls"] = drawCalls;
}

void AtRest(Label&, std::int64_t) {}

void LaidOutAnew(Label& fitted, std::int64_t frame) {
    // Odd and even frames get different texts, so no frame sets the one that the label already
    // has.
    fitted.SetText(frame % 2 ? "120 <icon=coin>" : "1250 <icon=coin>");
}

void Update(benchmark::State& state, void (*prepare)(Label&, std::int64_t)) {
    MeasureFrames(state, false, prepare);
}

void Draw(benchmark::State& state, void (*prepare)(Label&, std::int64_t)) {
    MeasureFrames(state, true, prepare);
}

// The drawing ones take the processor time of all threads, the driver's too, and the iterations follow wall time.
const bool registered = [] {
    // Two names times two kinds make four benchmarks, such as Canvas/Draw/AtRest. They are
    // registered as the program starts, while this constant is initialised.
    for (const auto& [name, prepare] : {std::pair{"AtRest", &AtRest}, std::pair{"LaidOutAnew", &LaidOutAnew}}) {
        benchmark::RegisterBenchmark(fmt::format("Canvas/Update/{}", name).c_str(), Update, prepare);
        benchmark::RegisterBenchmark(fmt::format("Canvas/Draw/{}", name).c_str(), Draw, prepare)
            ->MeasureProcessCPUTime()
            ->UseRealTime()
            ->Unit(benchmark::kMillisecond);
    }
    return true;
}();

}  // namespace
}  // namespace Engine
