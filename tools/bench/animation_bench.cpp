/*
 * Measures whole frames of a windowless runtime in which a crowd of humanoids is animated. The
 * crowd is built and one frame is run before the count is read, so setup enters neither the time
 * nor the allocations.
 */
#include <benchmark/benchmark.h>

#include "allocations.h"
#include "engine/animation/animator.h"
#include "engine/engine_types.h"
#include "engine/platform/windowless_platform.h"
#include "engine/scene/runtime.h"

namespace Engine {
namespace {

/// A frame of a crowd that blends between standing and running, and throws a punch every half second.
void AnimateCrowd(benchmark::State& state) {
    WindowlessPlatform platform;
    TypeRegistry types;
    RegisterEngineTypes(types);
    Runtime runtime(platform, std::move(types), ContentFolders::OfThisBuild());

    const Ref<Template> humanoid = runtime.Assets().Load<Template>("templates/figures/humanoid");
    std::vector<Animator*> crowd;
    for (int i = 0; i < state.range(0); ++i) {
        crowd.push_back(&runtime.Scenes().Instantiate(*humanoid).Get<Animator>());
        crowd.back()->SetFloat("Speed", 1.5f);
    }
    runtime.RunFrame();

    const std::int64_t before = AllocationCount();
    for (auto _ : state) {
        // The frame number picks one figure, so of 30 figures a given one is triggered in every
        // 30th frame.
        crowd[runtime.Time().FrameCount() % crowd.size()]->SetTrigger("Punch");
        runtime.RunFrame();
    }
    // This is the total over all iterations, not an average.
    state.counters["allocations"] = static_cast<double>(AllocationCount() - before);
}
BENCHMARK(AnimateCrowd)->Arg(30)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace Engine
