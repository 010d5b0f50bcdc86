/*
 * Carries a level from its end to the next start. LevelProgress reaching 1 ends play with a
 * Success result, and a LoadLevelRequest later turns that result into a load of the next level or
 * a restart. The running load is kept as a task in the Meta context's LevelLoading component,
 * which bars further requests until the task has completed and been removed. A newly written
 * CurrentLevel resets the progress and puts the level's place in storage.
 */
#include "core/levels/level_systems.h"

#include "common/storage/storage_service.h"
#include "core/levels/level_service.h"
#include "core/loop/systems.h"
#include "core/state/game_state_service.h"

namespace Pevrane {
namespace {

/// Real seconds in which the transition covers the old level.
constexpr double transitionTime = 0.5;

class LoadLevelSystem final : public InputReaction {
public:
    static void Describe(Description<LoadLevelSystem>& type) {
        InjectAll(type, &LoadLevelSystem::_levelService, &LoadLevelSystem::_gameStateService);
    }

    explicit LoadLevelSystem(Contexts& contexts) : Reaction(contexts, InputMatcher::LoadLevelRequest) {}

private:
    void React(InputEntity&) override {
        // Cleared before the check, so a request that arrives during a load is dropped, not kept
        // for later.
        _contexts.input.isLoadLevelRequest(false);
        // LevelLoading also covers the transition, when the service is not yet busy; IsLoading
        // covers loads started elsewhere.
        if (_contexts.meta.hasLevelLoading() || _levelService->IsLoading()) return;
        _gameStateService->SetState(GameState::MainMenu);
        // The result is read here, before the wait, so a later change of it cannot alter the
        // choice. Anything but Success, None included, restarts the level.
        _contexts.meta.ReplaceLevelLoading(LoadOrRestart(ResultOf(_contexts) == GameResult::Success));
    }

    Task<> LoadOrRestart(bool won) {
        co_await RealSeconds(transitionTime);
        const Task<> load = won ? _levelService->LoadNextLevel() : _levelService->RestartCurrentStage();
        co_await load;
    }

    LevelService* _levelService = nullptr;
    GameStateService* _gameStateService = nullptr;
};

class WaitForLevelLoadSystem final : public ContextsSystem {
public:
    using ContextsSystem::ContextsSystem;

    void Execute() override {
        MetaContext& meta = _contexts.meta;
        if (!meta.hasLevelLoading() || !meta.levelLoading().task.IsCompleted()) return;
        // The task is copied out and the component removed before Result can throw; otherwise a
        // failed load would leave LevelLoading set and block every later request.
        const Task<> load = meta.levelLoading().task;
        meta.RemoveLevelLoading();
        load.Result();  // throws what made it fail
    }
};

class FinishLevelSystem final : public MetaReaction {
public:
    static void Describe(Description<FinishLevelSystem>& type) { type.Inject(&FinishLevelSystem::_gameStateService); }

    explicit FinishLevelSystem(Contexts& contexts) : Reaction(contexts, MetaMatcher::LevelProgress) {}

private:
    // Progress of 0.99 is passed over, while 1 or 1.2 finishes the level. The 0 written by
    // ResetLevelProgressSystem is turned away here too.
    bool Filter(MetaEntity& entity) override { return entity.hasLevelProgress() && entity.levelProgress().value >= 1; }

    void React(MetaEntity&) override {
        _gameStateService->SetState(GameState::GameOver);
        _gameStateService->SetGameResult(GameResult::Success);
    }

    GameStateService* _gameStateService = nullptr;
};

class ResetLevelProgressSystem final : public MetaReaction {
public:
    explicit ResetLevelProgressSystem(Contexts& contexts) : Reaction(contexts, MetaMatcher::CurrentLevel) {}

private:
    void React(MetaEntity&) override { _contexts.meta.ReplaceLevelProgress(0); }
};

class SaveLevelSystem final : public MetaReaction {
public:
    static void Describe(Description<SaveLevelSystem>& type) { type.Inject(&SaveLevelSystem::_storageService); }

    explicit SaveLevelSystem(Contexts& contexts) : Reaction(contexts, MetaMatcher::CurrentLevel) {}

private:
    // CurrentZone must be present by the time this runs, since the level's number means nothing
    // without it. Only sets the numbers; it raises no SaveRequest.
    void React(MetaEntity& entity) override {
        _storageService->SetInt(storedLevelKey, entity.currentLevel().number);
        _storageService->SetInt(storedZoneKey, _contexts.meta.currentZone().number);
    }

    Common::IStorageService* _storageService = nullptr;
};

}  // namespace

LevelSystems::LevelSystems(Contexts& contexts) {
    AddAll<LoadLevelSystem, WaitForLevelLoadSystem, FinishLevelSystem, ResetLevelProgressSystem, SaveLevelSystem>(
        contexts);
}

}  // namespace Pevrane
