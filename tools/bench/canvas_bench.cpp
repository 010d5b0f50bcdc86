#include <benchmark/benchmark.h>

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

/// Times frames of the panel of all widgets, each after `prepare`.
template <class Prepare>
void MeasureFrames(benchmark::State& state, Prepare prepare) {
    OffscreenPlatform platform;
    Runtime runtime(platform, EngineTypes(), ContentFolders::OfThisBuild());
    runtime.Scenes().Instantiate(*runtime.Assets().Load<Template>("templates/showcase/widget_panel"));
    Label& fitted = *runtime.Scenes().FindObject("Paragraph")->Find<Label>();
    const auto frame = [&] {
        prepare(platform, fitted, runtime.Time().FrameCount());
        runtime.RunFrame();
        if (runtime.Get<RenderWorld>().HasDrawn()) runtime.Get<RenderWorld>().Device().Finish();
    };
    for (int warmUp = 0; warmUp < 4; ++warmUp) frame();

    std::int64_t allocations = 0;
    while (state.KeepRunning()) {
        const std::int64_t before = AllocationCount();
        frame();
        allocations += AllocationCount() - before;
    }
    state.counters["allocations"] = static_cast<double>(allocations);
    state.counters["drawCalls"] = runtime.Get<RenderWorld>().Device().drawCalls;
}

void AtRest(benchmark::State& state) {
    MeasureFrames(state, [](OffscreenPlatform&, Label&, std::int64_t) {});
}
BENCHMARK(AtRest)->Name("Canvas/AtRest");

void LaidOutAnew(benchmark::State& state) {
    MeasureFrames(state, [](OffscreenPlatform&, Label& fitted, std::int64_t frame) {
        fitted.SetText(frame % 2 ? "120 <icon=coin>" : "1250 <icon=coin>");
    });
}
BENCHMARK(LaidOutAnew)->Name("Canvas/LaidOutAnew");

void Drawn(benchmark::State& state) {
    MeasureFrames(state, [](OffscreenPlatform& platform, Label&, std::int64_t) { platform.DrawNextFrame(); });
}
BENCHMARK(Drawn)->Name("Canvas/Drawn")->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace Engine
