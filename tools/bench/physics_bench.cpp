/*
 * Measures what the engine adds to the cost of a physics frame beyond the solver. A Yard writes
 * its scene and ragdoll content into a temporary folder, boots a windowless runtime on it and
 * loads the scene, in which a Stepper simulates the world at each physics step. Each benchmark
 * builds its own Yard and gives Measure a change to make before every frame. Measure runs warm-up
 * frames first, then sets the frame time and allocations against those the world spends in
 * solving.
 */
#include <chrono>

#include <benchmark/benchmark.h>

#include "allocations.h"
#include "engine/physics/physics_types.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/ragdoll_content.h"
#include "engine/platform/windowless_platform.h"
#include "engine/scene/runtime.h"

namespace Engine {
namespace {

// Must agree with the platform's rate in Yard, 1 / 0.02 = 50 frames a second, or a frame would no
// longer stand for one step.
constexpr float step = 0.02f;

class Stepper final : public Behaviour {
public:
    void OnPhysicsStep() override { GetRuntime().Get<PhysicsWorld>().Simulate(step); }
};

/// A walled yard of 30 by 30 metres with 30 ragdolls, 150 boxes, 40 projectiles and 150 triggers.
std::string YardScene() {
    std::string scene = R"(objects:
- {components: {Stepper: {}}}
- {layer: Ground, at: [0, -0.5, 0], components: {BoxCollider: {size: [32, 1, 32]}}}
- {layer: Wall, at: [0, 12, 0], components: {BoxCollider: {size: [32, 1, 32]}}}
- {layer: Wall, at: [15, 6, 0], components: {BoxCollider: {size: [1, 12, 32]}}}
- {layer: Wall, at: [-15, 6, 0], components: {BoxCollider: {size: [1, 12, 32]}}}
- {layer: Wall, at: [0, 6, 15], components: {BoxCollider: {size: [32, 12, 1]}}}
- {layer: Wall, at: [0, 6, -15], components: {BoxCollider: {size: [32, 12, 1]}}}
)";
    // Appends `count` copies of an object to the scene on a square grid at one height. For 150
    // boxes a row holds ceil(12.25) = 13, so the places are 2 metres apart and run from 26 * 0.5 /
    // 13 - 13 = -12 to 12. Nothing reaches past 13, which is inside the walls, whose inner faces
    // are at 14.5.
    const auto scatter = [&](int count, float height, std::string_view object) {
        const int row = static_cast<int>(std::ceil(std::sqrt(count)));
        const auto place = [&](int index) { return 26.0 * (index + 0.5) / row - 13; };
        for (int i = 0; i < count; ++i) {
            scene += fmt::format("- {{at: [{}, {}, {}], {}}}\n", place(i % row), height, place(i / row), object);
        }
    };
    scatter(30, 0, "use: doll");
    scatter(150, 2.5f, "layer: Obstacle, components: {Rigidbody: {mass: 2}, BoxCollider: {size: 0.7}}");
    scatter(40, 4, "tag: Shot, layer: PlayerBullet, components: {Rigidbody: {}, SphereCollider: {radius: 0.08}}");
    scatter(75, 1, "layer: Trigger, components: {BoxCollider: {size: [1.5, 2, 1.5], trigger: true}}");
    // Same count and height as the line before, so each detector stands at the very place of a
    // trigger box and overlaps it.
    scatter(75, 1, "layer: EnemyDetector, components: {CapsuleCollider: {radius: 0.35, trigger: true}}");
    return scene;
}

/// Plays the yard at one frame for each step.
class Yard {
public:
    Yard() : _runtime(_platform, Types(), WriteContent()) {
        _runtime.Scenes().LoadNow("yard");
        for (Rigidbody* body : _runtime.Scenes().FindAll<Rigidbody>()) {
            // A kinematic body below another object is taken for a ragdoll's bone. This is decided
            // once, while the bones are still kinematic, so both lists stay right after
            // LoosenBones.
            const bool bone = body->IsKinematic() && body->Object().Parent();
            if (bone) _bones.push_back(body);
            if (bone || !body->IsKinematic()) _loose.push_back(body);
        }
        // Called at the start and the end of solving. Subtracting the count first and adding it
        // later leaves the difference: from 100 to 130 adds 30. Between the calls the sum is
        // meaningless, so it is read only outside a frame.
        _world.Solving().Add(
            [this](bool starting) { _solverAllocations += starting ? -AllocationCount() : AllocationCount(); });
    }

    /// Times frames, each after `change`, and sets the engine's share against the solver's.
    void Measure(benchmark::State& state, const std::function<void()>& change) {
        // The change is made before the clock starts, so its own time is not charged to the
        // engine.
        const auto frame = [&] {
            change();
            const auto start = std::chrono::steady_clock::now();
            _runtime.RunFrame();
            return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        };
        // 200 frames are 4 seconds of play, in which things fall and buffers grow before anything
        // is counted.
        for (int i = 0; i < 200; ++i) frame();

        // The world's totals have been running since the warm-up, so only differences from here on
        // count.
        const double solverBefore = _world.SolverSeconds();
        const std::int64_t allocationsBefore = OwnAllocations();
        double total = 0;
        for ([[maybe_unused]] const auto iteration : state) total += frame();
        const auto allocations = static_cast<double>(OwnAllocations() - allocationsBefore);
        const double solver = _world.SolverSeconds() - solverBefore;
        state.counters["solverMs"] = {solver * 1000, benchmark::Counter::kAvgIterations};
        state.counters["asleep"] = static_cast<double>(std::ranges::count_if(_loose, &Rigidbody::IsSleeping));
        // 3 seconds of frames with 2 seconds of solving give 1.5: the engine adds half of the
        // solver's time.
        state.counters["timesSolver"] = total / solver;
        state.counters["allocations"] = {allocations, benchmark::Counter::kAvgIterations};
    }

    void LoosenBones() {
        for (Rigidbody* bone : _bones) bone->SetKinematic(false);
    }

    // Turns the transforms and not the bodies, so the bones must still be kinematic. All get the
    // same angle, which swings between -10 and 10 and changes every frame, so that each frame has
    // moved bones to deal with.
    void AnimateBones() {
        const Quaternion sway = AngleAxis(10 * std::sin(8 * _runtime.Time().Now()), Axis::right);
        for (Rigidbody* bone : _bones) bone->GetTransform().SetLocalRotation(sway);
    }

    /// Kicks each loose body once a second, so that none falls asleep.
    void Stir() {
        RandomSource& random = _runtime.Random();
        // Spreads the kicks evenly over 50 frames: the first frame takes bodies 0, 50, 100 and so
        // on, the next 1, 51, 101. At 50 frames a second each body's turn comes back after one
        // second.
        for (std::size_t i = _stirs++ % 50; i < _loose.size(); i += 50) {
            const Vector3 way{random.Range(-1.0f, 1.0f), 0.5f, random.Range(-1.0f, 1.0f)};
            _loose[i]->SetVelocity(way * (_loose[i]->Object().Tag() == "Shot" ? 40.0f : 4.0f));
        }
    }

private:
    static TypeRegistry Types() {
        TypeRegistry types;
        RegisterPhysicsTypes(types);
        types.Add<Stepper>();
        return types;
    }

    // Runs while `_runtime` is being constructed, so it may use only `_content`, the member that
    // is ready by then and that it needs.
    ContentFolders WriteContent() const {
        WriteFile(_content.Path() / "yard.yaml", YardScene());
        WriteFile(_content.Path() / "doll.yaml", ragdollTemplate);
        for (const auto& [path, text] : ragdollParts) WriteFile(_content.Path() / fmt::format("{}.yaml", path), text);
        ContentFolders folders = ContentFolders::OfThisBuild();
        folders.sources.push_back(_content.Path());
        return folders;
    }

    std::int64_t OwnAllocations() const { return AllocationCount() - _solverAllocations; }

    // The order of the members matters: the folder must be filled before the runtime reads it, and
    // the runtime must exist before `_world` can refer to its physics. Destruction goes the other
    // way, so the folder outlasts the runtime.
    TemporaryFolder _content;
    WindowlessPlatform _platform{{.framesPerSecond = 1 / 0.02}};
    Runtime _runtime;
    std::vector<Rigidbody*> _bones;
    PhysicsWorld& _world = _runtime.Get<PhysicsWorld>();
    std::vector<Rigidbody*> _loose;
    std::size_t _stirs = 0;
    std::int64_t _solverAllocations = 0;
};

void PhysicsAllAwake(benchmark::State& state) {
    Yard yard;
    yard.LoosenBones();
    yard.Measure(state, [&] { yard.Stir(); });
}
// A fixed number of iterations makes every run play the same 20 seconds after the warm-up, so the
// averages of two runs cover the same stretch.
BENCHMARK(PhysicsAllAwake)->Unit(benchmark::kMillisecond)->Iterations(1000);

void PhysicsAnimatedRagdolls(benchmark::State& state) {
    Yard yard;
    yard.Measure(state, [&] { yard.AnimateBones(); });
}
BENCHMARK(PhysicsAnimatedRagdolls)->Unit(benchmark::kMillisecond)->Iterations(1000);

}  // namespace
}  // namespace Engine
