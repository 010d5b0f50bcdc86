/*
 * Binds the level service and the two things that drive it from outside play: a boot operation
 * that loads the stored level, and console commands for jumping to a level and counting the
 * completed ones. Both work through the same LevelService, whose LoadLevel waits for a load that
 * is under way.
 */
#include "common/storage/storage_service.h"
#include "core/boot/boot_operations.h"
#include "core/levels/level_service.h"
#include "core/loop/inject_all.h"
#include "core/state/game_state_service.h"
#include "engine/console/debug_console.h"

namespace Pevrane {
namespace {

class LoadLevelBootOperation final : public IBootOperation {
public:
    static void Describe(Description<LoadLevelBootOperation>& type) {
        InjectAll(type, &LoadLevelBootOperation::_levelService, &LoadLevelBootOperation::_storageService);
    }

    // The stored numbers are passed on unchecked, because loading raises a negative zone to 0 and
    // brings the level into its zone's range.
    Task<> Invoke() override {
        return _levelService->LoadLevel(_storageService->GetInt(storedZoneKey),
                                        _storageService->GetInt(storedLevelKey));
    }

private:
    LevelService* _levelService = nullptr;
    const Common::IStorageService* _storageService = nullptr;
};

class LevelConsoleCommands final : public Referable {
public:
    static void Describe(Description<LevelConsoleCommands>& type) {
        type.Constructor<LevelService&, GameStateService&, DebugConsole&, Logbook&>();
    }

    LevelConsoleCommands(LevelService& levelService, GameStateService& gameStateService, DebugConsole& console,
                         Logbook& log)
        : _levelService(levelService), _gameStateService(gameStateService), _log(log) {
        // The console is given this object itself for its calls, so the object has to live as long
        // as the commands can be entered.
        console.Add("LoadStage", this, &LevelConsoleCommands::LoadStage, {"zoneNumber", "levelNumber"});
        console.Add("GetNumberOfCompletedLevels", this, &LevelConsoleCommands::GetNumberOfCompletedLevels);
    }

private:
    void LoadStage(int zoneNumber, int levelNumber) {
        // There is no upper limit for zones: numbers past the end of the list are folded back into
        // it by the level service.
        if (zoneNumber < 0) throw CommandRefused("LoadStage counts zones from 0, so {} is none.", zoneNumber);
        const int levels = static_cast<int>(_levelService.GetZoneForLevel(zoneNumber).levels.size());
        // LoadLevel would quietly clamp a wrong level; here it is refused, so that the user learns
        // the range. A zone of five levels names 0 to 4.
        if (levelNumber < 0 || levelNumber >= levels) {
            throw CommandRefused("Zone {} has levels 0 to {}, so {} is none.", zoneNumber, levels - 1, levelNumber);
        }
        // Ends a running game first, so that Gameplay is left by way of GameOver and not straight
        // to the MainMenu that a load sets.
        if (_gameStateService.CurrentState() == GameState::Gameplay) _gameStateService.SetState(GameState::GameOver);
        // The task is not awaited: the command returns while the level is still loading.
        _levelService.LoadLevel(zoneNumber, levelNumber);
    }

    void GetNumberOfCompletedLevels() { _log.Info(std::to_string(_levelService.GetTotalCompletedLevels())); }

    LevelService& _levelService;
    GameStateService& _gameStateService;
    Logbook& _log;
};

}  // namespace

void LevelInstaller::InstallBindings(Container& container) {
    container.Bind<IBootOperation>().To<LoadLevelBootOperation>();
    container.Bind<LevelService>();
    // Made at once because its constructor is what registers the commands, and no binding here
    // asks for it.
    container.Bind<LevelConsoleCommands>().AtOnce();
}

}  // namespace Pevrane
