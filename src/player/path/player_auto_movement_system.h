#pragma once

#include "player/path/movement_request.h"
#include "player/player_system.h"

namespace Pevrane {

class TimerService;

/// Grants the most urgent of a step's movement requests, and keeps the one timer that makes a later request.
class PlayerAutoMovementSystem final : public PlayerSystem<GameReaction> {
public:
    static void Describe(Description<PlayerAutoMovementSystem>& type);

    explicit PlayerAutoMovementSystem(Contexts& contexts);

private:
    void Execute(GameEntities requests) override;
    std::optional<MovementRequest> Choose(GameEntities requests) const;
    void Grant(const MovementRequest& request);
    void SetMoving(bool moving);
    /// `granted` gives the timer's entity its two ignore flags.
    void Schedule(float delay, const MovementRequest& followUp, const MovementRequest& granted);
    void SendFollowUp();

    TimerService* _timerService = nullptr;
    MovementRequest _followUp;
};

void CancelFollowUp(GameContext& game);
void SetPathTimeScale(GameEntity& player, float scale);

}  // namespace Pevrane
