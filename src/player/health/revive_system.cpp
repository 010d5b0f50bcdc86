/*
 * Resets the revive count when gameplay begins, and acts on the two answers to an offer. A raised
 * count restores the player's health, grants immunity for a while, sets off a frenzy attack and
 * may start the walk again. A declined offer kills the player instead.
 */
#include "player/health/revive_system.h"

#include "core/combat/harm.h"
#include "core/state/game_state_reactions.h"
#include "core/time/timer_service.h"
#include "player/path/movement_request.h"
#include "player/player_config.h"

namespace Pevrane {
namespace {

class ResetReviveSystem final : public EnterGameStateSystem {
public:
    explicit ResetReviveSystem(Contexts& contexts) : EnterGameStateSystem(contexts, GameState::Gameplay) {}

private:
    void OnEnter(GameState) override { _contexts.meta.ReplaceRevived(0); }
};

class RevivePlayerSystem final : public MetaReaction {
public:
    static void Describe(Description<RevivePlayerSystem>& type) {
        InjectAll(type, &RevivePlayerSystem::_config, &RevivePlayerSystem::_timers);
    }

    explicit RevivePlayerSystem(Contexts& contexts) : Reaction(contexts, MetaMatcher::Revived) {}

private:
    // The reset to 0 also changes Revived, so a count of 0 must not pass as a revive.
    bool Filter(MetaEntity& entity) override {
        return entity.hasRevived() && entity.revived().count > 0 && _contexts.game.isPlayer();
    }

    void React(MetaEntity&) override {
        GameContext& game = _contexts.game;
        game.playerEntity()->ReplaceHealth(static_cast<float>(_config->health));
        game.playerEntity()->isImmune(true);
        _timers->SetTimer(_config->revive.immuneTime, {this, &RevivePlayerSystem::EndImmunity});

        UnleashFrenzy();
        // At a stop checkpoint no move is requested, since the checkpoint decides when the wait is
        // over; a move from here would cut it short.
        if (_config->IsAutoMovement() && !IsAtStopCheckpoint(game)) {
            RequestMovement(game, {.shouldMove = true, .delay = _config->autoMovementConfig.reviveMovementDelay});
        }
    }

    void UnleashFrenzy() {
        GameContext& game = _contexts.game;
        if (game.hasFrenzyUsed()) game.RemoveFrenzyUsed();
        if (game.hasFrenzyLevel()) game.frenzyLevel().value = 1;
        _contexts.input.isFrenzyAttackRequest(true);
    }

    void EndImmunity() {
        // The timer may run out when the player entity no longer exists.
        if (_contexts.game.isPlayer()) _contexts.game.playerEntity()->isImmune(false);
    }

    const PlayerConfig* _config = nullptr;
    TimerService* _timers = nullptr;
};

class KillAfterReviveSystem final : public MetaReaction {
public:
    explicit KillAfterReviveSystem(Contexts& contexts) : Reaction(contexts, MetaMatcher::ReviveDeclined) {}

private:
    void React(MetaEntity&) override {
        // Lowered before the kill, so that the next declined offer raises the flag afresh and
        // triggers this system again.
        _contexts.meta.isReviveDeclined(false);
        if (_contexts.game.isPlayer()) Kill(*_contexts.game.playerEntity());
    }
};

}  // namespace

ReviveSystem::ReviveSystem(Contexts& contexts) {
    AddAll<ResetReviveSystem, RevivePlayerSystem, KillAfterReviveSystem>(contexts);
}

}  // namespace Pevrane
