#pragma once

#include "core/state/game_state.h"
#include "engine/inject/container.h"

namespace Pevrane {

namespace Common {
class IStorageService;
}

class GameStateService {
public:
    static void Describe(Description<GameStateService>& type);

    GameStateService(Contexts& contexts, Common::IStorageService& storage) : _contexts(contexts), _storage(storage) {}

    /// Writing the present state again counts as leaving and entering it.
    void SetState(GameState newState);
    GameState CurrentState() const { return StateOf(_contexts); }
    GameState PreviousState() const;
    void SetGameResult(GameResult result);

    /// The state in which the next boot ends.
    void SetStartState(GameState newStartState);
    GameState StartState() const;

private:
    Contexts& _contexts;
    Common::IStorageService& _storage;
};

class GameStateInstaller final : public Installer {
public:
    void InstallBindings(Container& container) override;
};

}  // namespace Pevrane
