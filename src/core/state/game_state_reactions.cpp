/*
 * Splits one GameState write into an exit and an enter: going from Gameplay to GameOver matches
 * the exit system for Gameplay and the enter system for GameOver.
 */
#include "core/state/game_state_reactions.h"

namespace Pevrane {

EnterGameStateSystem::EnterGameStateSystem(Contexts& contexts, GameState state)
    : Reaction(contexts, MetaMatcher::GameState), _state(state) {}

bool EnterGameStateSystem::Filter(MetaEntity& entity) {
    return entity.hasGameState() && entity.gameState().current == _state;
}

void EnterGameStateSystem::React(MetaEntity& entity) {
    OnEnter(entity.gameState().previous);
}

ExitGameStateSystem::ExitGameStateSystem(Contexts& contexts, GameState state)
    : Reaction(contexts, MetaMatcher::GameState), _state(state) {}

// Tests the previous state, so writing Gameplay over Gameplay counts as both an exit and an enter.
bool ExitGameStateSystem::Filter(MetaEntity& entity) {
    return entity.hasGameState() && entity.gameState().previous == _state;
}

void ExitGameStateSystem::React(MetaEntity& entity) {
    OnExit(entity.gameState().current);
}

}  // namespace Pevrane
