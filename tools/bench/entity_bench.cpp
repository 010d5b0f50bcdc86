/*
 * Measures basic operations on game entities: replacing a component, toggling a flag, creating and
 * destroying, and reading a unique value. Each benchmark builds a Level of its own and hands
 * Measure a round that must leave the entities ready for the next one.
 */
#include <benchmark/benchmark.h>

#include "allocations.h"
#include "generated/contexts.h"

namespace {

constexpr int entityCount = 1000;

struct Level {
    Level() {
        for (int made = 0; made < entityCount; ++made) {
            GameEntity& entity = *entities.emplace_back(&game.CreateEntity());
            entity.isEnemy(true);
            entity.AddPosition({});
        }
    }

    Contexts contexts;
    // Refers into contexts, so it has to be declared after it.
    GameContext& game = contexts.game;
    std::vector<GameEntity*> entities;
};

/// Times a round of `entityCount` operations, per operation, after one round to warm up.
template <class Round>
void Measure(benchmark::State& state, Round round) {
    round();
    std::int64_t allocations = 0;
    // One pass counts as 1000 iterations, which makes the reported time that of a single
    // operation. The round must therefore do exactly entityCount of them.
    while (state.KeepRunningBatch(entityCount)) {
        const std::int64_t before = AllocationCount();
        round();
        allocations += AllocationCount() - before;
    }
    state.counters["allocations"] = static_cast<double>(allocations);
}

void ReplaceCollect(benchmark::State& state) {
    Level level;
    GameCollector moved(level.game, GameMatcher::Position);
    Measure(state, [&] {
        for (GameEntity* entity : level.entities) entity->ReplacePosition({1, 2, 3});
        for (GameEntity& entity : moved.Collected()) benchmark::DoNotOptimize(&entity);
        // Empties the collector, so that the next round collects afresh.
        moved.Clear();
    });
}
BENCHMARK(ReplaceCollect)->Name("Entity/ReplaceCollect");

void FlagToggle(benchmark::State& state) {
    Level level;
    // All entities are enemies, so each change of aggro moves one into or out of this group.
    level.game.GetGroup(GameMatcher::AllOf(GameMatcher::Enemy, GameMatcher::Aggro));
    Measure(state, [&] {
        for (GameEntity* entity : level.entities) entity->isAggro(true);
        // Restores the start for the next round. One operation is thus a switch on and a switch
        // off.
        for (GameEntity* entity : level.entities) entity->isAggro(false);
    });
}
BENCHMARK(FlagToggle)->Name("Entity/FlagToggle");

void CreateDestroy(benchmark::State& state) {
    Level level;
    Measure(state, [&] {
        for (int made = 0; made < entityCount; ++made) {
            GameEntity& entity = level.game.CreateEntity();
            entity.isBullet(true);
            entity.AddPosition({1, 2, 3});
            entity.AddTimeout(5);
            entity.Destroy();
        }
    });
}
BENCHMARK(CreateDestroy)->Name("Entity/CreateDestroy");

void UniqueRead(benchmark::State& state) {
    Level level;
    level.game.SetFrenzyLevel(0.5f);
    Measure(state, [&] {
        for (int read = 0; read < entityCount; ++read) {
            benchmark::DoNotOptimize(level.game.frenzyLevel().value);
            // Together with DoNotOptimize this makes the compiler read the value anew each time,
            // where it could otherwise read it once for the whole loop.
            benchmark::ClobberMemory();
        }
    });
}
BENCHMARK(UniqueRead)->Name("Entity/UniqueRead");

}  // namespace
