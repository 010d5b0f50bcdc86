/*
 * Reacts to two changes on entities that carry a boss component. A change of health opens a timed
 * spell of immunity, and death marks the boss as defeated and, if the config asks for it, ends the
 * game as a success. Both reactions are private and reach the game through BossSystem alone.
 */
#include "enemies/boss/boss_systems.h"

#include "core/combat/enemy_config.h"
#include "core/loop/systems.h"
#include "core/state/game_state_service.h"
#include "core/time/timer_service.h"
#include "enemies/boss/boss_config.h"

namespace Pevrane {
namespace {

/// Every change of health, the first one included, starts an immune period of its own; the first to end ends it.
class ImmuneBossSystem final : public GameReaction {
public:
    explicit ImmuneBossSystem(Contexts& contexts) : Reaction(contexts, GameMatcher::Health) {}
    static void Describe(Description<ImmuneBossSystem>& type) { type.Inject(&ImmuneBossSystem::_timers); }

private:
    // Health changes on ordinary enemies arrive here too. They must be dropped, since ImmuneTimeOf
    // reads the boss component without a check.
    bool Filter(GameEntity& entity) override { return entity.hasBoss() && entity.hasHealth(); }

    void React(GameEntity& boss) override {
        boss.isImmune(true);
        _timers->SetTimer(ImmuneTimeOf(boss), {&boss, [&boss] { boss.isImmune(false); }});
    }

    /// A boss that was made without a kind of its own takes the default.
    static float ImmuneTimeOf(const GameEntity& boss) {
        const Ref<BossConfig>& config = boss.boss().config;
        // The fallback is read from a freshly built BossConfig, so a change to the default there
        // reaches bosses without a config as well.
        return config ? config->immuneTimeAfterHit : BossConfig().immuneTimeAfterHit;
    }

    TimerService* _timers = nullptr;
};

class BossDefeatSystem final : public GameReaction {
public:
    explicit BossDefeatSystem(Contexts& contexts) : Reaction(contexts, GameMatcher::Dead) {}
    static void Describe(Description<BossDefeatSystem>& type) {
        InjectAll(type, &BossDefeatSystem::_config, &BossDefeatSystem::_gameStateService);
    }

private:
    bool Filter(GameEntity& entity) override { return entity.hasBoss() && entity.isDead(); }

    void React(GameEntity&) override {
        _contexts.game.isBossDefeated(true);
        // The defeat is recorded before this return, so it is known even when the death does not
        // win the level by itself.
        if (!_config->bosses.immediateWin) return;
        _gameStateService->SetState(GameState::GameOver);
        _gameStateService->SetGameResult(GameResult::Success);
    }

    const EnemyConfig* _config = nullptr;
    GameStateService* _gameStateService = nullptr;
};

}  // namespace

BossSystem::BossSystem(Contexts& contexts) {
    AddAll<ImmuneBossSystem, BossDefeatSystem>(contexts);
}

}  // namespace Pevrane
