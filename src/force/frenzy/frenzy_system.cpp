/*
 * Keeps the frenzy's charge in the Game context and spends it on a blast round the player. The
 * charge grows with time and with kills; a FrenzyAttackRequest turns it into range and strength,
 * sets it back to 0 and records the use. That record serves the cooldown here and is what the
 * frenzy's views listen for.
 */
#include "force/frenzy/frenzy_system.h"

#include "core/combat/harm.h"
#include "core/combat/pushes.h"
#include "core/contacts/hit_buffer.h"
#include "core/levels/level_service.h"
#include "core/loop/systems.h"
#include "engine/physics/physics_world.h"
#include "force/frenzy/frenzy_config.h"
#include "force/swipe/force_swipe_config.h"
#include "force/targets.h"
#include "publisher/analytics/analytics_service.h"

namespace Pevrane {
namespace {

class FrenzyOverTimeSystem final : public GameplaySystem {
public:
    using Self = FrenzyOverTimeSystem;
    static void Describe(Description<Self>& type) { InjectAll(type, &Self::_config, &Self::_time); }

    using GameplaySystem::GameplaySystem;

private:
    // Creates the level on the first step and is the place where it is capped. With a speed of 0.1
    // and a step of 0.02 s each step adds 0.002, so 0.999 becomes 1, not 1.001.
    void Step() override {
        GameContext& game = _contexts.game;
        const float charge = game.hasFrenzyLevel() ? game.frenzyLevel().value : 0;
        game.ReplaceFrenzyLevel(std::min(charge + _config->overTimeSpeed * _time->FixedStep(), 1.0f));
    }

    const FrenzyConfig* _config = nullptr;
    const FrameTimer* _time = nullptr;
};

class FrenzyOnKillSystem final : public GameReaction {
public:
    static void Describe(Description<FrenzyOnKillSystem>& type) { type.Inject(&FrenzyOnKillSystem::_config); }

    explicit FrenzyOnKillSystem(Contexts& contexts) : Reaction(contexts, GameMatcher::Dead) {}

private:
    bool Filter(GameEntity& entity) override {
        // Victims of the frenzy itself are left out, so that a blast doesn't pay for the next one.
        return entity.isDead() && !entity.isPlayer() && !entity.isFrenzyVictim();
    }

    void React(GameEntity&) override {
        GameContext& game = _contexts.game;
        // The sum may pass 1 here; FrenzyOverTimeSystem brings it back at its next step.
        if (game.hasFrenzyLevel()) game.ReplaceFrenzyLevel(game.frenzyLevel().value + _config->frenzyForEnemy);
    }

    const FrenzyConfig* _config = nullptr;
};

class FrenzyAttackSystem final : public InputReaction {
public:
    using Self = FrenzyAttackSystem;
    static void Describe(Description<Self>& type) {
        InjectAll(type, &Self::_config, &Self::_swipeConfig, &Self::_physics, &Self::_time, &Self::_analytics,
                  &Self::_levels);
    }

    explicit FrenzyAttackSystem(Contexts& contexts) : Reaction(contexts, InputMatcher::FrenzyAttackRequest) {}

private:
    void Execute(InputEntities) override {
        GameContext& game = _contexts.game;
        if (!IsGameplay(_contexts) || !game.isPlayer() || IsCoolingDown()) return;

        // The level is read without a check, so it must exist by now. No least charge is asked
        // for: a request made by taps can spend a part charge, with the range and strength that
        // belong to it.
        const float charge = game.frenzyLevel().value;
        Blast(BodyOf(*game.playerEntity()).Position(), charge);
        game.ReplaceFrenzyLevel(0);
        game.ReplaceFrenzyUsed(charge, _time->ScaledTime());
        _analytics->TrackCustomEvent(fmt::format("Frenzy:{}", _levels->GetTotalCompletedLevels()));
    }

    bool IsCoolingDown() const {
        // After a use at 10 s with a delay of 2 s, requests are dropped until 12 s; one at exactly
        // 12 s passes.
        return _contexts.game.hasFrenzyUsed() &&
               _time->ScaledTime() < _contexts.game.frenzyUsed().timestamp + _config->delayBetweenFrenzies;
    }

    /// A body is pushed once for each of its colliders in range.
    void Blast(Vector3 centre, float charge) {
        for (const Collider* collider : _colliders.Kept(_physics->CollidersInSphere(
                 centre, _config->RangeAt(charge), _colliders, _swipeConfig->swipeableLayer))) {
            GameEntity& entity = EntityWith(*collider);
            if (!entity.isSwipeable() || !HasLiveBody(entity) || !IsInSight(entity, centre)) continue;
            const Vector3 away = Flattened(BodyOf(entity).Position() - centre);
            // The distance is not normalized before the lift is added, so near bodies fly more
            // steeply. With an offset of 1, a body 1 m away leaves at 45 degrees, one 3 m away at
            // about 18.
            Push(entity, Normalized(away + Axis::up * _config->pushDirectionOffset.y) * _config->StrengthAt(charge));
        }
    }

    bool IsInSight(const GameEntity& entity, Vector3 player) const {
        const Vector3 lift = _config->playerPositionOffset;
        // The line starts at the raised player position. An enemy's end is raised by the same
        // amount; other things are aimed at where their body is.
        const Vector3 target = BodyOf(entity).Position() + (entity.isEnemy() ? lift : Vector3(0));
        return !_physics->CastLine(player + lift, target, _swipeConfig->forceBlockLayer);
    }

    static void Push(GameEntity& entity, Vector3 force) {
        constexpr float impulseShare = 0.2f;
        // Earlier motion is wiped first, so the push alone decides where the body goes.
        BodyOf(entity).SetVelocity(Vector3(0));
        if (entity.isDestructible()) entity.isTornApart(true);

        if (entity.hasHealth()) {
            Damage(entity, 1, HealthFloor::None);
        } else if (entity.isEnemy() || entity.isCorpse()) {
            PushRagdoll(entity, force * impulseShare, {.mode = ForceMode::Impulse, .fromRest = true});
            // A corpse gets the push but is neither killed again nor marked.
            if (!entity.isEnemy()) return;
            Kill(entity);
            entity.isFrenzyVictim(true);
        } else {
            Dislodge(entity);
            BodyOf(entity).AddForce(force);
        }
    }

    const FrenzyConfig* _config = nullptr;
    const ForceSwipeConfig* _swipeConfig = nullptr;
    PhysicsWorld* _physics = nullptr;
    const FrameTimer* _time = nullptr;
    IAnalyticsService* _analytics = nullptr;
    const LevelService* _levels = nullptr;
    HitBuffer<Collider*> _colliders{"The frenzy", 200};
};

}  // namespace

FrenzySystem::FrenzySystem(Contexts& contexts) {
    AddAll<FrenzyOverTimeSystem, FrenzyOnKillSystem, FrenzyAttackSystem>(contexts);
}

}  // namespace Pevrane
