/*
 * Starts, applies and ends slow motion by way of the game context. A kill that earns it raises a
 * flag and stores an end time; a second system moves the clock towards the scale that the flag
 * asks for, and a third lowers the flag once the end time has passed. Streaks and end times use
 * unscaled time, so the slowed clock does not stretch them.
 */
#include "feedback/slow_motion/slow_motion_systems.h"

#include "core/levels/level_service.h"
#include "core/loop/systems.h"
#include "feedback/slow_motion/slow_motion_config.h"
#include "publisher/analytics/analytics_service.h"

namespace Pevrane {
namespace {

class ActivateSlowMotionSystem final : public GameReaction {
public:
    static void Describe(Description<ActivateSlowMotionSystem>& type) {
        using Self = ActivateSlowMotionSystem;
        InjectAll(type, &Self::_slowMotionConfig, &Self::_analyticsService, &Self::_levelService, &Self::_frameTimer);
    }

    explicit ActivateSlowMotionSystem(Contexts& contexts) : Reaction(contexts, GameMatcher::Dead) {}

private:
    bool Filter(GameEntity& entity) override { return entity.isDead() && entity.hasEnemyGroupId(); }

    void Execute(GameEntities killed) override {
        if (!_slowMotionConfig->isSlowMotionEnabled) return;
        // Counted before the check for a running slow motion, so kills made during one still
        // extend the streak.
        const int streak = CountDeaths(static_cast<int>(killed.size()));
        if (_contexts.game.isSlowMotion()) return;

        if (IsEarned(streak)) Activate();
        _analyticsService->TrackCustomEvent(fmt::format("SlowMotion:{}", _levelService->GetTotalCompletedLevels()));
    }

    int CountDeaths(int deaths) {
        GameContext& game = _contexts.game;
        const float now = _frameTimer->UnscaledTime();
        // The timestamp is when the streak runs out, not when the last kill came. With an interval
        // of 2, a kill at 10 stores count 1 and time 12; two more at 11 make it 3 and 13; one at
        // 13 starts again from 1.
        if (game.hasSlowMotionDeathCount() && game.slowMotionDeathCount().timestamp > now) {
            deaths += game.slowMotionDeathCount().count;
        }
        game.ReplaceSlowMotionDeathCount(deaths, now + _slowMotionConfig->deathInterval);
        return deaths;
    }

    // Each half is waived by one mode: ManyKills ignores the enemies left, LastKill ignores the
    // streak, and LastAndManyKills needs both. With a threshold of 3, a streak of 2 that leaves no
    // aggressive enemy is enough for LastKill alone.
    bool IsEarned(int streak) const {
        const SlowMotionMode mode = _slowMotionConfig->slowMotionMode;
        return (mode == SlowMotionMode::ManyKills || _aggressiveEnemies.IsEmpty()) &&
               (mode == SlowMotionMode::LastKill || streak >= _slowMotionConfig->deathThresholdToActivate);
    }

    void Activate() {
        GameContext& game = _contexts.game;
        game.isSlowMotion(true);
        game.ReplaceSlowMotionTimestamp(_frameTimer->UnscaledTime() + _slowMotionConfig->slowMotionDuration);
        // A zero time counts as run out, so the next kill begins a new streak and the same one is
        // not rewarded twice. LastKill does not look at the count.
        if (_slowMotionConfig->slowMotionMode != SlowMotionMode::LastKill) game.ReplaceSlowMotionDeathCount(0, 0);
    }

    // Leaving out the dead keeps enemies just killed from counting as still aggressive.
    const GameGroup _aggressiveEnemies =
        _contexts.game.GetGroup(GameMatcher::AllOf(GameMatcher::Enemy, GameMatcher::Aggro).NoneOf(GameMatcher::Dead));
    const SlowMotionConfig* _slowMotionConfig = nullptr;
    IAnalyticsService* _analyticsService = nullptr;
    const LevelService* _levelService = nullptr;
    const FrameTimer* _frameTimer = nullptr;
};

class TimeScaleSystem final : public ContextsSystem {
public:
    using ContextsSystem::ContextsSystem;
    static void Describe(Description<TimeScaleSystem>& type) {
        InjectAll(type, &TimeScaleSystem::_slowMotionConfig, &TimeScaleSystem::_clock);
    }

    void Execute() override {
        // Whoever has stopped time earlier in this step is the one to start it again.
        if (_clock->Scale() == 0) return;
        const float target = _contexts.game.isSlowMotion() ? _slowMotionConfig->timeScale : 1;
        // Each step covers a share of what is left, both on the way down and back to 1. With a
        // smoothness of 0.5 and a target of 0.2, the scale goes from 1 to 0.6 and then 0.4; a
        // smoothness of 1 jumps there at once.
        _clock->SetScale(Lerp(_clock->Scale(), target, _slowMotionConfig->slowMotionSmoothness));
    }

private:
    const SlowMotionConfig* _slowMotionConfig = nullptr;
    Clock* _clock = nullptr;
};

class DeactivateSlowMotionSystem final : public ContextsSystem {
public:
    using ContextsSystem::ContextsSystem;
    static void Describe(Description<DeactivateSlowMotionSystem>& type) {
        type.Inject(&DeactivateSlowMotionSystem::_frameTimer);
    }

    void Execute() override {
        GameContext& game = _contexts.game;
        // The end time is not removed, so later steps lower the flag again. Activate stores a new
        // time together with the flag, which keeps an old time from ending a new slow motion.
        if (game.hasSlowMotionTimestamp() && game.slowMotionTimestamp().value < _frameTimer->UnscaledTime()) {
            game.isSlowMotion(false);
        }
    }

private:
    const FrameTimer* _frameTimer = nullptr;
};

}  // namespace

SlowMotionSystems::SlowMotionSystems(Contexts& contexts) {
    AddAll<ActivateSlowMotionSystem, TimeScaleSystem, DeactivateSlowMotionSystem>(contexts);
}

}  // namespace Pevrane
