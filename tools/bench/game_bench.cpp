#include <ctime>

#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include "allocations.h"
#include "common/pools/object_pool_service.h"
#include "core/combat/harm.h"
#include "core/combat/pushes.h"
#include "core/levels/level_service.h"
#include "core/state/game_state_service.h"
#include "engine/physics/physics_world.h"
#include "force/targets.h"
#include "session/session.h"
#include "weapons/gun_config.h"

namespace Pevrane {
namespace {

constexpr int stepsPerSecond = 50;

/// Of this thread alone, so that a busy machine disturbs the figures less.
double ProcessorMilliseconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

struct Cost {
    /// Everything that this thread has spent.
    static Cost SoFar() { return {ProcessorMilliseconds(), static_cast<double>(AllocationCount())}; }

    Cost operator+(Cost other) const { return {milliseconds + other.milliseconds, allocations + other.allocations}; }
    Cost operator-(Cost other) const { return {milliseconds - other.milliseconds, allocations - other.allocations}; }

    double milliseconds = 0;
    double allocations = 0;
};

/// The real game, booted into the given level and taking one step in each frame. Its second level is `next`.
class Game {
public:
    explicit Game(std::string_view level, std::string_view next = "first")
        : _session({.framesPerSecond = stepsPerSecond}, WriteContent(level, next), false) {
        _session.Boot();
    }

    Session* operator->() { return &_session; }

    Cost Tick() {
        const Cost before = Cost::SoFar();
        _session.GetRuntime().RunFrame();
        return Cost::SoFar() - before;
    }

private:
    ContentFolders WriteContent(std::string_view level, std::string_view next) const {
        WriteFile(_content.Path() / "first.yaml", level);
        WriteFile(_content.Path() / "config/zones.yaml",
                  fmt::format("ZoneList: {{zones: [{{levels: [{{sceneName: first}}, {{sceneName: {}}}]}}]}}", next));
        ContentFolders folders = ContentFolders::OfThisBuild();
        folders.sources.insert(folders.sources.begin(), _content.Path());
        return folders;
    }

    TemporaryFolder _content;
    Session _session;
};

/// For each unit of `size`, an arena with 30 ragdolls, 150 props and 40 bullets. Unseen walls keep them in, and the
/// player watches from outside.
class Brawl {
public:
    explicit Brawl(int size) : _size(size), _game(Level()) {
        _game->Service<GameStateService>().SetState(GameState::Gameplay);
        Run(5);
        GameContext& game = _game->GetContexts().game;
        for (GameEntity& enemy : game.GetGroup(GameMatcher::Enemy)) _figures.emplace_back(&enemy);
        for (GameEntity& prop : game.GetGroup(GameMatcher::Obstacle)) _props.emplace_back(&BodyOf(prop));
        for (const Ref<GameEntity>& enemy : _figures) Kill(*enemy, Alarm::Group);
        _physics.Solving().Add(
            [this](bool starting) { _inSolver = starting ? _inSolver - Cost::SoFar() : _inSolver + Cost::SoFar(); });
        // A wilder start takes every pool and list to its full size, while the slow motion of the last kill passes.
        _flingInterval = 10;
        Run(300);
        _flingInterval = stepsPerSecond;
        Run(300);
    }

    /// The cost of one tick, of which `InSolver` grows by a part. Setting things flying is not counted.
    Cost Tick() {
        Stir();
        return _game.Tick();
    }

    Cost Run(int ticks) {
        Cost total;
        for (int i = 0; i < ticks; ++i) total = total + Tick();
        return total;
    }

    Cost InSolver() const { return _inSolver; }
    Runtime& GetRuntime() { return _game->GetRuntime(); }

    int MovingBodies() const {
        int count = 0;
        _physics.ForEachBody([&](const Rigidbody& body) { count += !body.IsKinematic() && !body.IsSleeping(); });
        return count;
    }

private:
    static constexpr float arenaWidth = 16;
    static constexpr float arenaLength = 24;
    static constexpr float ceiling = 10;

    float Length() const { return arenaLength * static_cast<float>(_size); }

    std::string Level() const {
        std::string level =
            "objects:\n- {use: templates/player/player, at: [0, 0, -6]}\n"
            "- {use: templates/track/straight_8, at: [0, 0, -8]}\n";
        for (const Vector3& side : {Axis::right, -Axis::right, Axis::forward, -Axis::forward, Axis::up}) {
            const Vector3 room{arenaWidth, ceiling, Length()};
            const Vector3 at = Vector3(0, ceiling, Length()) / 2.0f + side * room;
            level += fmt::format(
                "- {{layer: Wall, at: [{}, {}, {}], components: {{BoxCollider: {{size: [{}, {}, {}]}}}}}}\n", at.x,
                at.y, at.z, room.x, room.y, room.z);
        }
        for (int arena = 0; arena < _size; ++arena) {
            level += fmt::format(
                "- {{use: templates/track/arena, at: [0, 0, {}], children: [{}, {{use: templates/enemies/group, "
                "children: [{}]}}]}}\n",
                arenaLength * static_cast<float>(arena),
                Grid(10, 15, 3,
                     {"props/crate", "props/barrel", "props/crate", "props/ball", "props/cone", "props/brick"}),
                Grid(5, 6, 0, {"enemies/runner", "enemies/runner", "enemies/shooter"}));
        }
        return level;
    }

    /// Copies of the templates in turn, spread over an arena.
    static std::string Grid(int columns, int rows, float height, const std::vector<std::string_view>& templates) {
        std::vector<std::string> objects;
        for (int i = 0; i < columns * rows; ++i) {
            objects.push_back(fmt::format("{{use: templates/{}, at: [{}, {}, {}]}}", templates[i % templates.size()],
                                          arenaWidth * ((i % columns + 0.5) / columns - 0.5), height,
                                          arenaLength * (i / columns + 0.5) / rows));
        }
        return fmt::format("{}", fmt::join(objects, ", "));
    }

    /// Flings each figure and each prop in its turn, and fires a bullet for each that has gone back to the pool.
    void Stir() {
        const std::size_t turn = _stirs++ % _flingInterval;
        for (std::size_t i = turn; i < _figures.size(); i += _flingInterval) Fling(*_figures[i], AnyFling());
        for (std::size_t i = turn; i < _props.size(); i += _flingInterval) Throw(*_props[i], AnyFling());

        const GunConfig& gun = _game->Service<GunConfig>();
        for (int missing = 40 * _size - _bullets.count(); missing > 0; --missing) {
            const Vector3 from{_random.Range(-7.0f, 7.0f), 1.4f, _random.Range(1.0f, Length() - 1)};
            SceneObject& bullet = _game->Service<Common::IObjectPoolService>().Create(*gun.bulletTemplate, from);
            bullet.Get<Rigidbody>().SetVelocity(AnyHeading() * gun.bulletSpeed);
        }
    }

    Vector3 AnyHeading() { return AngleAxis(_random.Range(0.0f, 360.0f), Axis::up) * Axis::forward; }
    /// The acceleration that gives 9 metres per second within a step.
    Vector3 AnyFling() { return (AnyHeading() * 8.0f + Axis::up * 4.0f) * float{stepsPerSecond}; }

    int _size;
    Game _game;
    PhysicsWorld& _physics = _game->GetRuntime().Get<PhysicsWorld>();
    const GameGroup _bullets = _game->GetContexts().game.GetGroup(GameMatcher::Bullet);
    std::vector<Ref<GameEntity>> _figures;
    std::vector<Ref<Rigidbody>> _props;
    RandomSource _random{1};
    std::size_t _flingInterval = stepsPerSecond;  ///< ticks
    std::size_t _stirs = 0;
    Cost _inSolver;
};

void Fight(benchmark::State& state) {
    Brawl brawl(static_cast<int>(state.range(0)));
    const std::int64_t firstStep = brawl.GetRuntime().Time().StepCount();
    const Cost solverBefore = brawl.InSolver();
    Cost total;
    for ([[maybe_unused]] const auto iteration : state) total = total + brawl.Tick();
    const Cost solver = brawl.InSolver() - solverBefore;

    constexpr auto perTick = benchmark::Counter::kAvgIterations;
    state.counters["tick_ms"] = {total.milliseconds, perTick};
    state.counters["solver_ms"] = {solver.milliseconds, perTick};
    // The share of the tick that is not the solver's, and which should grow no faster than the moving bodies.
    state.counters["rest_ms"] = {total.milliseconds - solver.milliseconds, perTick};
    state.counters["tick_per_solver"] = total.milliseconds / solver.milliseconds;
    state.counters["allocations"] = {(total - solver).allocations, perTick};
    state.counters["moving"] = brawl.MovingBodies();
    if (brawl.GetRuntime().Time().StepCount() - firstStep != state.iterations()) {
        state.SkipWithError("not every frame took one step");
    }
    if (brawl.GetRuntime().Log().ErrorCount() > 0) state.SkipWithError("the game reported errors");
}
BENCHMARK(Fight)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond)->Iterations(1000);

/// Of a few samples, which on a busy machine lie far apart. The spread is the range as a share of the median.
struct Spread {
    explicit Spread(std::vector<double> samples) : _samples(std::move(samples)) { std::ranges::sort(_samples); }

    double Least() const { return _samples.front(); }
    double Median() const { return _samples[_samples.size() / 2]; }
    double Range() const { return (_samples.back() - _samples.front()) / Median(); }

private:
    std::vector<double> _samples;
};

/// The processor time of a tick of the brawl of one arena, against which a long frame is weighed.
double FightTick() {
    constexpr int runs = 5;
    constexpr int sampleTicks = 60;
    Brawl brawl(1);
    std::vector<double> runTimes;
    for (int run = 0; run < runs; ++run) runTimes.push_back(brawl.Run(sampleTicks).milliseconds / sampleTicks);
    return Spread(runTimes).Median();
}

/// Loads a level, and runs the frames in which much of it is set up. Gives the longest of them.
double LongestFrameOfLoad(Game& game) {
    const Task<> load = game->Service<LevelService>().LoadLevel(0, 1);
    double longest = 0;
    for (int after = 0; after < 10; after += load.IsCompleted()) longest = std::max(longest, game.Tick().milliseconds);
    load.Result();
    return longest;
}

/// The longest frame while a level loads in a game that has read nothing of it yet, and while it loads again over
/// itself. Each iteration is a game of its own, booted untimed; one more first warms the machine's caches.
void LoadLevel(benchmark::State& state, const std::string& level) {
    static const double fightTick = FightTick();
    {
        Game warmUp("objects: []", level);
        LongestFrameOfLoad(warmUp);
    }

    std::vector<double> fresh, again;
    for ([[maybe_unused]] const auto iteration : state) {
        state.PauseTiming();
        Game game("objects: []", level);
        state.ResumeTiming();
        fresh.push_back(LongestFrameOfLoad(game));
        again.push_back(LongestFrameOfLoad(game));
        if (game->GetRuntime().Log().ErrorCount() > 0) state.SkipWithError("the game reported errors");
    }
    const Spread first(fresh), second(again);
    state.counters["longest_frame_ms"] = first.Median();
    state.counters["longest_frame_least_ms"] = first.Least();
    state.counters["longest_frame_range"] = first.Range();
    state.counters["longest_frame_ticks"] = first.Median() / fightTick;
    state.counters["reload_longest_frame_ms"] = second.Median();
    state.counters["reload_longest_frame_range"] = second.Range();
}

const bool levelsRegistered = [] {
    for (const auto& file : std::filesystem::directory_iterator(ContentFolders::OfThisBuild().sources[0] / "levels")) {
        const std::string name = file.path().stem();
        benchmark::RegisterBenchmark(("LoadLevel/" + name).c_str(), LoadLevel, "levels/" + name)
            ->Unit(benchmark::kMillisecond)
            ->Iterations(9);
    }
    return true;
}();

}  // namespace
}  // namespace Pevrane
