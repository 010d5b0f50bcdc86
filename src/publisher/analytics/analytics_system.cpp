/*
 * Reports a level start on entering Gameplay and a level end on entering GameOver. Both systems
 * share a base that holds the level service and the analytics interface, and the installer binds
 * that interface to the publisher's implementation.
 */
#include "publisher/analytics/analytics_system.h"

#include "core/levels/level_service.h"
#include "core/state/game_state_reactions.h"
#include "publisher/analytics/analytics_providers.h"
#include "publisher/analytics/analytics_service.h"

namespace Pevrane {
namespace {

class LevelAnalyticsSystem : public EnterGameStateSystem {
public:
    static void Describe(Description<LevelAnalyticsSystem>& type) {
        InjectAll(type, &LevelAnalyticsSystem::_levelService, &LevelAnalyticsSystem::_analyticsService);
    }

protected:
    using EnterGameStateSystem::EnterGameStateSystem;

    // Read anew for each report, so it follows the count at that moment: with 4 levels completed
    // the text is "4", even while the fifth is being played.
    std::string LevelNumber() const { return std::to_string(_levelService->GetTotalCompletedLevels()); }

    const LevelService* _levelService = nullptr;
    IAnalyticsService* _analyticsService = nullptr;
};

class OnLevelStartedAnalyticsSystem final : public LevelAnalyticsSystem {
public:
    explicit OnLevelStartedAnalyticsSystem(Contexts& contexts) : LevelAnalyticsSystem(contexts, GameState::Gameplay) {}

private:
    void OnEnter(GameState) override { _analyticsService->OnGameStarted(LevelNumber()); }
};

class OnLevelFinishedAnalyticsSystem final : public LevelAnalyticsSystem {
public:
    explicit OnLevelFinishedAnalyticsSystem(Contexts& contexts) : LevelAnalyticsSystem(contexts, GameState::GameOver) {}

private:
    void OnEnter(GameState) override {
        // Any result other than Success is reported as a level not finished. The score goes out as
        // 0 in both cases.
        _analyticsService->OnGameFinished(LevelNumber(), ResultOf(_contexts) == GameResult::Success, 0);
    }
};

}  // namespace

AnalyticsSystem::AnalyticsSystem(Contexts& contexts) {
    AddAll<OnLevelStartedAnalyticsSystem, OnLevelFinishedAnalyticsSystem>(contexts);
}

void AnalyticsInstaller::InstallBindings(Container& container) {
    container.Bind<Common::AnalyticsService>().AtOnce();
    container.Bind<IAnalyticsService>().To<UlvoroDunmoAnalyticsService>().AtOnce();
}

}  // namespace Pevrane
