#pragma once

#include "core/state/game_state_service.h"
#include "support/game_test.h"

namespace Pevrane {

/// The booted game, with the economy's ways in: what a level collects and how it ends.
class EconomyTest : public GameTest {
protected:
    /// As a pick-up or a safe hands it over, and lets the views hear of it.
    void Collect(ResourceType type, int amount) {
        GameEntity& collected = Game().CreateEntity();
        collected.AddResource({type, amount});
        collected.isCollected(true);
        RunSteps();
        RunFrames();
    }
    void End(GameResult result) {
        Service<GameStateService>().SetState(GameState::GameOver);
        Service<GameStateService>().SetGameResult(result);
        RunSteps();
        RunFrames();
    }
};

}  // namespace Pevrane
