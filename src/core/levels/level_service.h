#pragma once

#include "common/random/hashes.h"
#include "core/levels/zone_list.h"
#include "engine/tasks/task.h"

class Contexts;

namespace Pevrane {

class GameStateService;

// Where the level to go on with is stored.
inline constexpr const char* storedLevelKey = "pvn.level";
inline constexpr const char* storedZoneKey = "pvn.zone";

/// A level by the number of its zone and its number there.
struct LevelPlace {
    int zone = 0;
    int level = 0;

    bool operator==(const LevelPlace&) const = default;
};

/// Loads levels by zone and number. Zone numbers go on growing after the last zone, while the zones repeat.
class LevelService final : public Referable {
public:
    static void Describe(Description<LevelService>& type);

    LevelService(const ZoneList& zoneConfig, Contexts& contexts, GameStateService& gameStateService, Runtime& runtime);

    /// Replaces the present level and ends in the main menu. Waits for a load that is still running.
    Task<> LoadLevel(int zoneNumber, int levelNumber);
    Task<> LoadNextLevel();
    /// Where `LoadNextLevel` goes: the next level of the zone, or the first of the next zone.
    LevelPlace NextLevelPlace() const;
    Task<> RestartCurrentStage();
    /// Destroys the level's objects and every Game entity.
    Task<> UnloadCurrentStage();
    bool IsLoading() const { return !_load.IsCompleted(); }
    void RequestRestartCurrentLevel();

    ZoneConfig& GetZoneForLevel(int zoneNumber) const;
    static int GetClampedLevelNumber(const ZoneConfig& zoneConfig, int levelNumber);
    LevelConfig& GetRandomLevel(int zoneNumber, int levelNumber, const ZoneConfig& zoneConfig) const;

    /// 0 during the first pass through the zones.
    int ZoneLoopCount() const;
    /// The levels before the present one, over all zones and loops.
    int GetTotalCompletedLevels() const;

private:
    Task<> Load(int zoneNumber, int levelNumber);
    int ZoneCount() const { return static_cast<int>(_zoneList.zones.size()); }
    int ZoneIndex(int zoneNumber) const;
    int LoopOf(int zoneNumber) const;
    std::int64_t LevelsInZones(int first, int end) const;

    const ZoneList& _zoneList;
    Contexts& _contexts;
    GameStateService& _gameStateService;
    Runtime& _runtime;
    Common::WangHash _hashFunction{3};
    Task<> _load;
};

class LevelInstaller final : public Installer {
public:
    void InstallBindings(Container& container) override;
};

}  // namespace Pevrane
