/*
 * Loads levels one at a time and works out which level a zone and level number stand for. A load
 * clears the old stage, names the new level and zone in the Meta context, loads the scene and
 * finally sets the main menu state and marks the level as loaded. Zone numbers may grow past the
 * end of the list; the later zones are then played again, in shuffled level order if the list asks
 * for it. Progress is thus a plain pair of numbers, from which the loops and the total are
 * computed.
 */
#include "core/levels/level_service.h"

#include <limits>

#include "core/state/game_state_service.h"

namespace Pevrane {
namespace {

constexpr int largestInt = std::numeric_limits<int>::max();

// Cuts off at the top only, which is enough for the sums here.
int Saturated(std::int64_t value) {
    return static_cast<int>(std::min<std::int64_t>(value, largestInt));
}

}  // namespace

void LevelService::Describe(Description<LevelService>& type) {
    type.Constructor<const ZoneList&, Contexts&, GameStateService&, Runtime&>();
}

LevelService::LevelService(const ZoneList& zoneConfig, Contexts& contexts, GameStateService& gameStateService,
                           Runtime& runtime)
    : _zoneList(zoneConfig), _contexts(contexts), _gameStateService(gameStateService), _runtime(runtime) {}

Task<> LevelService::LoadLevel(int zoneNumber, int levelNumber) {
    co_await Until([this] { return !IsLoading(); });
    // The task is kept in the member as well as awaited, so the running load belongs to the
    // service and not just to the caller.
    const Task<> load = _load = Load(std::max(zoneNumber, 0), levelNumber);
    co_await load;
}

Task<> LevelService::Load(int zoneNumber, int levelNumber) {
    // Must come before CurrentLevel is replaced, because unloading finds the old scene by the
    // current level's name.
    co_await UnloadCurrentStage();

    MetaContext& meta = _contexts.meta;
    ZoneConfig& zone = GetZoneForLevel(zoneNumber);
    levelNumber = GetClampedLevelNumber(zone, levelNumber);
    LevelConfig& level = GetRandomLevel(zoneNumber, levelNumber, zone);
    meta.ReplaceCurrentLevel(levelNumber, &level);
    // Left alone within a zone, so that only a real change of zone shows as a replacement.
    if (!meta.hasCurrentZone() || meta.currentZone().number != zoneNumber) meta.ReplaceCurrentZone(zoneNumber, &zone);

    const auto loading = _runtime.Scenes().Load(level.sceneName, LoadMode::Single);
    const Ref<Scene> scene = co_await loading;
    co_await EndOfFrame();
    _runtime.Scenes().SetActiveScene(*scene);

    _gameStateService.SetState(GameState::MainMenu);
    _gameStateService.SetGameResult(GameResult::None);
    // The same values as before the load, but set now that the scene is active and the state is
    // MainMenu, so whoever reacts to the component meets the finished level.
    meta.ReplaceCurrentLevel(levelNumber, &level);
    meta.isLevelLoaded(true);
}

Task<> LevelService::LoadNextLevel() {
    const LevelPlace next = NextLevelPlace();
    return LoadLevel(next.zone, next.level);
}

// Needs a current zone and level. In a zone of three levels, level 1 leads to level 2, and level 2
// to level 0 of the next zone. The sum is made in 64 bits, so the largest zone number stays where
// it is instead of overflowing.
LevelPlace LevelService::NextLevelPlace() const {
    const CurrentZoneComponent& zone = _contexts.meta.currentZone();
    const int next = _contexts.meta.currentLevel().number + 1;
    if (next < std::ssize(zone.config->levels)) return {zone.number, next};
    return {Saturated(std::int64_t{zone.number} + 1), 0};
}

Task<> LevelService::RestartCurrentStage() {
    return LoadLevel(_contexts.meta.currentZone().number, _contexts.meta.currentLevel().number);
}

Task<> LevelService::UnloadCurrentStage() {
    // Without a current level nothing has been loaded yet, and the Game context is not reset
    // either.
    if (!_contexts.meta.hasCurrentLevel()) co_return;

    if (const Scene* scene = _runtime.Scenes().FindScene(_contexts.meta.currentLevel().levelConfig->sceneName)) {
        for (SceneObject* root : scene->Roots()) root->Destroy();
    }
    _runtime.Assets().UnloadUnused();
    co_await EndOfFrame();
    // The systems get a step and a frame in which to see the objects go. A stopped clock would never give that step.
    const Clock& clock = _runtime.Time();
    const std::int64_t stepCount = clock.StepCount();
    co_await Until([&] { return clock.StepCount() > stepCount || clock.Scale() == 0; });
    co_await NextFrame();
    // Comes last, so that the systems have met the destroyed objects before their entities vanish.
    _contexts.game.Reset();
}

void LevelService::RequestRestartCurrentLevel() {
    // Loads nothing itself: it only raises the request and sets the result to Failure.
    _contexts.input.isLoadLevelRequest(true);
    _gameStateService.SetGameResult(GameResult::Failure);
}

ZoneConfig& LevelService::GetZoneForLevel(int zoneNumber) const {
    return *_zoneList.zones[ZoneIndex(zoneNumber)];
}

int LevelService::GetClampedLevelNumber(const ZoneConfig& zoneConfig, int levelNumber) {
    // Level 9 of a zone with five levels becomes 4. The zone must have at least one level, or the
    // upper bound would fall below the lower.
    return std::clamp(levelNumber, 0, static_cast<int>(zoneConfig.levels.size()) - 1);
}

// Expects a level number already clamped to the zone. The first pass through the list keeps the
// configured order.
LevelConfig& LevelService::GetRandomLevel(int zoneNumber, int levelNumber, const ZoneConfig& zoneConfig) const {
    if (zoneNumber < ZoneCount() || !_zoneList.loopRandom) return *zoneConfig.levels[levelNumber];

    // Shuffles a copy, so the configuration keeps its order. Swapping never loses or doubles an
    // entry, so each level still comes once per zone.
    std::vector<Ref<LevelConfig>> shuffled = zoneConfig.levels;
    for (std::size_t i = 0; i < shuffled.size(); ++i) {
        // The draw depends on the loop and the place, not on a running generator, so a restart or
        // a later session finds the same level under the same numbers.
        const int drawn = _hashFunction.Range(0, largestInt, static_cast<int>(LoopOf(zoneNumber) + i));
        std::swap(shuffled[i], shuffled[drawn % shuffled.size()]);
    }
    return *shuffled[levelNumber];
}

int LevelService::ZoneLoopCount() const {
    return _contexts.meta.hasCurrentZone() ? LoopOf(_contexts.meta.currentZone().number) : 0;
}

int LevelService::GetTotalCompletedLevels() const {
    const MetaContext& meta = _contexts.meta;
    // Testing the zone is enough, since a load sets the level before the zone.
    if (!meta.hasCurrentZone()) return 0;
    // Take zones of 3, 4 and 5 levels, loopAgainFrom 1, and level 2 of zone 4, which folds to
    // index 2. One loop counts 4 + 5 = 9, the zones before index 2 count 7, and with the level
    // itself that makes 18.
    const std::int64_t inLoops = ZoneLoopCount() * LevelsInZones(_zoneList.loopAgainFrom, ZoneCount());
    return Saturated(inLoops + LevelsInZones(0, ZoneIndex(meta.currentZone().number)) + meta.currentLevel().number);
}

int LevelService::ZoneIndex(int zoneNumber) const {
    return _zoneList.IndexOf(zoneNumber);
}

int LevelService::LoopOf(int zoneNumber) const {
    // With three zones and loopAgainFrom 1, zones 0 to 2 are in loop 0, and 3 and 4 in loop 1. At
    // least one zone must repeat, or the divisor would be zero.
    return std::max(zoneNumber - _zoneList.loopAgainFrom, 0) / (ZoneCount() - _zoneList.loopAgainFrom);
}

// The zone at end is not counted, so equal bounds give 0.
std::int64_t LevelService::LevelsInZones(int first, int end) const {
    std::int64_t count = 0;
    for (int zone = first; zone < end; ++zone) count += std::ssize(_zoneList.zones[zone]->levels);
    return count;
}

}  // namespace Pevrane
