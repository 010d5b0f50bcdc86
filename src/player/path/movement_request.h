#pragma once

#include "generated/contexts.h"

namespace Pevrane {

/// A wish that the player stop or go on along the path. Of those made in one physics step, one is granted.
struct MovementRequest {
    bool shouldMove = false;
    float delay = 0;     ///< seconds until it is made again without a delay
    float duration = 0;  ///< seconds after which the opposite is requested; 0 for good
    bool ignoreIfMoving = false;
    bool ignoreIfStopped = false;
};

inline void RequestMovement(GameContext& game, const MovementRequest& request) {
    game.CreateEntity().AddPlayerMovementRequest(request.shouldMove, request.delay, request.duration,
                                                 request.ignoreIfMoving, request.ignoreIfStopped);
}

/// Whether the player stands at a checkpoint that will say itself when to go on.
inline bool IsAtStopCheckpoint(GameContext& game) {
    return game.isActiveAutoPathCP() && game.activeAutoPathCPEntity()->isStopPlayerCP();
}

}  // namespace Pevrane
