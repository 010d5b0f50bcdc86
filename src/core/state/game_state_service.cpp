/*
 * Writes the game's state and result to the Meta context, where reactive systems pick them up, and
 * keeps the starting state in storage. A console command drives the same setters, so a state set
 * by hand sets off the same reactions as one reached in play.
 */
#include "core/state/game_state_service.h"

#include "common/storage/storage_service.h"
#include "engine/console/debug_console.h"

namespace Pevrane {
namespace {

constexpr const char* startStateKey = "pvn.startingGameState";

class GameStateConsoleCommands final : public Referable {
public:
    static void Describe(Description<GameStateConsoleCommands>& type) {
        type.Constructor<GameStateService&, Contexts&, DebugConsole&>();
    }

    GameStateConsoleCommands(GameStateService& gameStateService, Contexts& contexts, DebugConsole& console)
        : _gameStateService(gameStateService), _contexts(contexts) {
        console.Add("SetGameState", this, &GameStateConsoleCommands::SetGameState, {"state", "result", "isPerfect"});
    }

private:
    void SetGameState(GameState state, GameResult result, bool isPerfect) {
        // The flag and the result go in before the state, so that whatever answers the new state
        // finds them already set.
        _contexts.meta.isPerfectLevel(isPerfect);
        _gameStateService.SetGameResult(result);
        _gameStateService.SetState(state);
    }

    GameStateService& _gameStateService;
    Contexts& _contexts;
};

}  // namespace

void GameStateService::Describe(Description<GameStateService>& type) {
    type.Constructor<Contexts&, Common::IStorageService&>();
}

void GameStateService::SetState(GameState newState) {
    // The present state is read before the component is replaced and becomes the previous one:
    // MainMenu followed by Gameplay stores Gameplay with MainMenu as previous.
    _contexts.meta.ReplaceGameState(newState, CurrentState());
}

GameState GameStateService::PreviousState() const {
    return _contexts.meta.hasGameState() ? _contexts.meta.gameState().previous : GameState::None;
}

void GameStateService::SetGameResult(GameResult result) {
    _contexts.meta.ReplaceGameResult(result);
}

void GameStateService::SetStartState(GameState newStartState) {
    _storage.SetInt(startStateKey, static_cast<int>(newStartState));
}

GameState GameStateService::StartState() const {
    // MainMenu is the default when no number is stored.
    const auto stored = static_cast<GameState>(_storage.GetInt(startStateKey, static_cast<int>(GameState::MainMenu)));
    // A stored number outside None to GameOver also becomes MainMenu. The test needs these two to
    // stay the lowest and highest states; one added after GameOver would be rejected.
    return stored < GameState::None || stored > GameState::GameOver ? GameState::MainMenu : stored;
}

void GameStateInstaller::InstallBindings(Container& container) {
    container.Bind<GameStateService>();
    // The command is registered by the constructor, so the object is made at once and does not
    // wait until something asks for it.
    container.Bind<GameStateConsoleCommands>().AtOnce();
}

}  // namespace Pevrane
