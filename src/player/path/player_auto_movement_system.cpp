/*
 * Grants one of the movement requests collected for a step and carries it out on the player's
 * path. Choose drops those that do not apply to the present state and takes the best ranked; Grant
 * replaces any pending follow-up, then either acts now or sets a timer. When that timer ends, the
 * follow-up is sent as an ordinary request and has to win like any other.
 */
#include "player/path/player_auto_movement_system.h"

#include "core/time/timer_service.h"
#include "engine/tween/tween_path.h"

namespace Pevrane {
namespace {

bool IsTimed(const MovementRequest& request) {
    constexpr float shortestDuration = 0.01f;
    return request.duration > shortestDuration;
}

/// The lowest wins: delayed before lasting before timed, and of each kind a move before a stop.
int Rank(const MovementRequest& request) {
    // A delayed move ranks 0, a lasting move 2, a lasting stop 3 and a timed stop 5. So a stop on
    // death beats a stop for an enemy behind, but loses to a plain move made in the same step.
    const int kind = request.delay > 0 ? 0 : request.duration == 0 ? 1 : 2;
    return 2 * kind + !request.shouldMove;
}

}  // namespace

void PlayerAutoMovementSystem::Describe(Description<PlayerAutoMovementSystem>& type) {
    InjectAll(type, &PlayerAutoMovementSystem::_playerConfig, &PlayerAutoMovementSystem::_timerService);
}

PlayerAutoMovementSystem::PlayerAutoMovementSystem(Contexts& contexts)
    : PlayerSystem(contexts, GameMatcher::PlayerMovementRequest) {}

void PlayerAutoMovementSystem::Execute(GameEntities requests) {
    if (!IsAutoMovement() || !IsGameplay(_contexts) || !Player()) return;
    if (const std::optional<MovementRequest> winner = Choose(requests)) Grant(*winner);
}

std::optional<MovementRequest> PlayerAutoMovementSystem::Choose(GameEntities requests) const {
    const bool moving = Player()->isMoving();
    std::optional<MovementRequest> winner;
    for (GameEntity& entity : requests) {
        const auto& made = entity.playerMovementRequest();
        const MovementRequest request{made.shouldMove, made.delay, made.duration, made.ignoreIfMoving,
                                      made.ignoreIfStopped};
        if (moving ? request.ignoreIfMoving : request.ignoreIfStopped) continue;
        // Strictly lower, so of equal requests the first one stays.
        if (!winner || Rank(request) < Rank(*winner)) winner = request;
    }
    return winner;
}

void PlayerAutoMovementSystem::Grant(const MovementRequest& request) {
    // Must come before the cancelling below: a repeated timed stop would otherwise restart its own
    // timer and hold the player for ever.
    if (IsTimed(request) && Player()->isMoving() == request.shouldMove) return;
    CancelFollowUp(_contexts.game);

    if (request.delay > 0) {
        MovementRequest prompt = request;
        // Without its delay the prompt is carried out when it arrives, instead of being put off
        // again. Until then the player goes on as before.
        prompt.delay = 0;
        Schedule(request.delay, prompt, request);
        if (const Ref<GameEntity> checkpoint = _contexts.game.activeAutoPathCPEntity()) checkpoint->isDelayed(true);
        return;
    }
    SetMoving(request.shouldMove);
    if (IsTimed(request)) Schedule(request.duration, {.shouldMove = !request.shouldMove}, request);
}

void PlayerAutoMovementSystem::SetMoving(bool moving) {
    Player()->isMoving(moving);
    // The time scale of 0 holds the tween in place, and the stored speed is kept for the next
    // move.
    SetPathTimeScale(*Player(), moving ? _contexts.game.autoPathTimeScale().value : 0);

    const Ref<GameEntity> checkpoint = _contexts.game.activeAutoPathCPEntity();
    if (!moving || !checkpoint) return;
    if (checkpoint->isReusable()) checkpoint->isReached(false);
    // Moving on uses up a stop, or it would still look like the place where the player waits.
    // Other checkpoints stay active, since their speed rules hold until the next one.
    if (checkpoint->isStopPlayerCP()) checkpoint->isActiveAutoPathCP(false);
}

void PlayerAutoMovementSystem::Schedule(float delay, const MovementRequest& followUp, const MovementRequest& granted) {
    // One slot is enough, because Grant drops the earlier timer before a new one is set.
    _followUp = followUp;
    _timerService->SetTimer(delay, {this, &PlayerAutoMovementSystem::SendFollowUp})
        .AddPlayerMovementTimer(followUp.shouldMove, followUp.duration, granted.ignoreIfMoving,
                                granted.ignoreIfStopped);
}

void PlayerAutoMovementSystem::SendFollowUp() {
    RequestMovement(_contexts.game, _followUp);
}

void CancelFollowUp(GameContext& game) {
    if (game.hasPlayerMovementTimer()) game.RemovePlayerMovementTimer();
}

void SetPathTimeScale(GameEntity& player, float scale) {
    if (player.hasAutoPath()) player.autoPath().instance->Handle().SetTimeScale(scale);
}

}  // namespace Pevrane
