/*
 * Two systems tie the game state to boot and to saving. The first sets the state to None at
 * initialization and moves on to the service's start state when boot is done. The second requests
 * a save on entering GameOver.
 */
#include "core/state/game_state_system.h"

#include "core/boot/boot_strapper.h"
#include "core/state/game_state_reactions.h"
#include "core/state/game_state_service.h"

namespace Pevrane {
namespace {

class InitGameStateSystem final : public System {
public:
    static void Describe(Description<InitGameStateSystem>& type) {
        type.Inject(&InitGameStateSystem::_gameStateService);
    }

    void Initialize() override {
        _gameStateService->SetState(GameState::None);
        BootStrapper::BootDone().Add(this, &InitGameStateSystem::OnBootDone);
    }

private:
    // The start state is read only now, not in Initialize, so one chosen while booting still
    // counts.
    void OnBootDone() { _gameStateService->SetState(_gameStateService->StartState()); }

    GameStateService* _gameStateService = nullptr;
};

class SaveGameOnGameOverSystem final : public EnterGameStateSystem {
public:
    explicit SaveGameOnGameOverSystem(Contexts& contexts) : EnterGameStateSystem(contexts, GameState::GameOver) {}

private:
    void OnEnter(GameState) override { _contexts.meta.flagSaveRequest(true); }
};

}  // namespace

GameStateSystem::GameStateSystem(Contexts& contexts) {
    AddAll<InitGameStateSystem, SaveGameOnGameOverSystem>(contexts);
}

}  // namespace Pevrane
