/*
 * Turns kills into a combo level, kept with its kill count and the time of the last kill in the
 * meta context. Each batch of deaths raises the count and compares it with the tuned thresholds. A
 * swipe that hits nothing, too long a pause, or entering gameplay puts everything back to 0. The
 * systems share no fields and meet only in those two components, so a change to either affects
 * them all.
 */
#include "progression/combo/combo_systems.h"

#include "core/state/game_state_reactions.h"
#include "progression/combo/combo_config.h"

namespace Pevrane {
namespace {

void ResetCombo(MetaContext& meta) {
    // Both go back together. A last kill at time 0 may still look recent early on, but it then
    // carries over a count of 0.
    meta.ReplaceCombo(0);
    meta.ReplaceComboTimer(0, 0);
}

/// A swipe that touches nothing ends the combo, unless the grab holds something meanwhile.
class ResetComboOnMissSystem final : public GameReaction {
public:
    explicit ResetComboOnMissSystem(Contexts& contexts) : Reaction(contexts, GameMatcher::ForceSwipeCasted) {}

private:
    void Execute(GameEntities) override {
        const GameContext& game = _contexts.game;
        if (!IsGameplay(_contexts) || !game.hasSwipeablesAffectedByForce() || !game.isForceSwipe()) return;
        if (!game.isPlayer() || game.playerEntity()->isUncontrolled()) return;
        if (game.isForceGrab() && game.forceGrabEntity()->isConfirmedGrab()) return;
        if (game.swipeablesAffectedByForce().collection.IsEmpty()) ResetCombo(_contexts.meta);
    }
};

class ResetComboTimeOutSystem final : public ContextsSystem {
public:
    using ContextsSystem::ContextsSystem;
    static void Describe(Description<ResetComboTimeOutSystem>& type) {
        InjectAll(type, &ResetComboTimeOutSystem::_config, &ResetComboTimeOutSystem::_timer);
    }

    void Execute() override {
        MetaContext& meta = _contexts.meta;
        // At level 0 there is nothing to end here; a count still below the first threshold goes
        // stale in AddComboSystem, which checks the pause itself.
        if (!IsGameplay(_contexts) || !meta.hasCombo() || !meta.hasComboTimer() || meta.combo().level == 0) return;
        // Strictly later, to match the <= in AddComboSystem: with a limit of 2 and a last kill at
        // 10, a kill at 12 still goes on.
        if (_timer->SimulationTime() > meta.comboTimer().lastEnemyTimestamp + _config->maxTimeBetweenEnemies) {
            ResetCombo(meta);
        }
    }

private:
    const ComboConfig* _config = nullptr;
    const FrameTimer* _timer = nullptr;
};

class ResetComboSystem final : public EnterGameStateSystem {
public:
    explicit ResetComboSystem(Contexts& contexts) : EnterGameStateSystem(contexts, GameState::Gameplay) {}

private:
    void OnEnter(GameState) override { ResetCombo(_contexts.meta); }
};

/// Counts the kills of a step as one batch. The level only ever rises, until the combo ends; a kill that reaches no
/// level says so again.
class AddComboSystem final : public GameReaction {
public:
    static void Describe(Description<AddComboSystem>& type) {
        InjectAll(type, &AddComboSystem::_config, &AddComboSystem::_timer);
    }

    explicit AddComboSystem(Contexts& contexts) : Reaction(contexts, GameMatcher::Dead) {}

private:
    bool Filter(GameEntity& entity) override { return entity.isDead() && !entity.isPlayer(); }

    void Execute(GameEntities killed) override {
        MetaContext& meta = _contexts.meta;
        if (!IsGameplay(_contexts)) return;
        const int lastCount = meta.hasComboTimer() ? meta.comboTimer().enemyCount : 0;
        const float lastKill = meta.hasComboTimer() ? meta.comboTimer().lastEnemyTimestamp : 0;
        const float now = _timer->SimulationTime();
        const bool goesOn = now <= lastKill + _config->maxTimeBetweenEnemies;
        // Kills of one step add up before the level is looked up, so a large batch can jump over a
        // level.
        const int count = (goesOn ? lastCount : 0) + static_cast<int>(killed.size());
        meta.ReplaceComboTimer(count, now);

        // Level is the number of thresholds reached: with {3, 5, 8} and a count of 6, 3 and 5 are
        // reached, which gives level 2.
        const auto level = static_cast<int>(
            std::ranges::count_if(_config->minEnemiesCount, [count](int least) { return least <= count; }));
        // A count that goes from 6 to 7 stays at level 2 and writes nothing, so listeners do not
        // announce the same level twice.
        if (level == 0 || level > (meta.hasCombo() ? meta.combo().level : 0)) meta.ReplaceCombo(level);
    }

    const ComboConfig* _config = nullptr;
    const FrameTimer* _timer = nullptr;
};

}  // namespace

ComboSystem::ComboSystem(Contexts& contexts) {
    AddAll<ResetComboOnMissSystem, ResetComboTimeOutSystem, ResetComboSystem, AddComboSystem>(contexts);
}

}  // namespace Pevrane
