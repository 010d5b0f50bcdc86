/*
 * Reads the game's state and result from the Meta context without requiring that either has been
 * written.
 */
#pragma once

#include "generated/contexts.h"

namespace Pevrane {

/// None until the first is written.
inline GameState StateOf(const Contexts& contexts) {
    return contexts.meta.hasGameState() ? contexts.meta.gameState().current : GameState::None;
}

// None until a result is written, which LoadLevelSystem treats like a loss.
inline GameResult ResultOf(const Contexts& contexts) {
    return contexts.meta.hasGameResult() ? contexts.meta.gameResult().value : GameResult::None;
}

inline bool IsGameplay(const Contexts& contexts) {
    return StateOf(contexts) == GameState::Gameplay;
}

}  // namespace Pevrane
