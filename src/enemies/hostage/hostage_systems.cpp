/*
 * Follows a hostage from its abductor's threat to rescue or death. Provoking an abductor arms it
 * with a HostageTimestamp, and KillHostageSystem then watches the armed ones during gameplay. The
 * HostageTaken link ties the pair together: a kill removes it, and ReleaseHostageSystem frees a
 * hostage only while it is there. HostageCheckSafeSystem keeps telling rescued hostages whether
 * any enemy is still provoked.
 */
#include "enemies/hostage/hostage_systems.h"

#include "core/combat/harm.h"
#include "core/combat/owner.h"
#include "core/combat/pushes.h"
#include "core/loop/systems.h"
#include "enemies/enemy_access.h"
#include "enemies/hostage/hostage_config.h"
#include "player/player_config.h"

namespace Pevrane {
namespace {

// The caller must know that the abductor has HostageTaken and that an entity stands behind it, as
// neither is checked here.
GameEntity& HostageOf(const GameEntity& abductor) {
    return *EntityBehind(abductor.hostageTaken().goe);
}

class ReleaseHostageSystem final : public GameReaction {
public:
    explicit ReleaseHostageSystem(Contexts& contexts)
        : Reaction(contexts, GameMatcher::AnyOf(GameMatcher::Dead, GameMatcher::Grabbed)) {}

private:
    bool Filter(GameEntity& entity) override {
        return entity.isEnemyAbductor() && (entity.isDead() || entity.isGrabbed());
    }

    void React(GameEntity& abductor) override {
        // KillHostage removes the link, so an abductor that falls afterwards does not mark its
        // dead hostage as rescued.
        if (abductor.hasHostageTaken()) HostageOf(abductor).isRescued(true);
    }
};

/// From here on the abductor watches the player, not the clock: the time stamp only says that it does.
class StartHostageTimerSystem final : public GameReaction {
public:
    explicit StartHostageTimerSystem(Contexts& contexts) : Reaction(contexts, GameMatcher::Aggro) {}
    static void Describe(Description<StartHostageTimerSystem>& type) { type.Inject(&StartHostageTimerSystem::_timer); }

private:
    bool Filter(GameEntity& entity) override {
        return entity.isEnemy() && entity.isEnemyAbductor() && entity.isAggro();
    }

    void React(GameEntity& abductor) override {
        abductor.ReplaceHostageTimestamp(_timer->ScaledTime() + abductor.hostageTaken().timeToKill);
    }

    const FrameTimer* _timer = nullptr;
};

/// An armed abductor kills its hostage when the player comes too close or gets past it, one hostage a step.
class KillHostageSystem final : public GameplaySystem {
public:
    using GameplaySystem::GameplaySystem;
    static void Describe(Description<KillHostageSystem>& type) {
        InjectAll(type, &KillHostageSystem::_config, &KillHostageSystem::_playerConfig);
    }

private:
    void Step() override {
        if (!_contexts.game.isPlayer()) return;
        const Vector3 player = BodyPosition(*_contexts.game.playerEntity());
        for (GameEntity& abductor : _armed) {
            // The return ends the walk through _armed right after a kill, which has just removed
            // the component that the group is selected by. Another abductor gets its turn in the
            // next step.
            if (abductor.isEnemy() && IsTooLate(abductor, player)) return KillHostage(abductor);
        }
    }

    bool IsTooLate(const GameEntity& abductor, Vector3 player) const {
        const Vector3 offset = player - BodyPosition(abductor);
        if (_config->sqrDistanceToKillHostage > LengthSquared(offset)) return true;
        const Transform& checkpoint = *_contexts.game.activeCameraCPEntity()->transform().instance;
        // Positive means that the player is further along the checkpoint's forward direction than
        // the abductor. With forward (0, 0, 1) and the abductor at z 10, a player at z 12 gives 2
        // and is past it; at z 8 the result is -2.
        return Dot(checkpoint.Forward(), offset) > 0;
    }

    void KillHostage(GameEntity& abductor) {
        // The hostage must be looked up before the link to it is removed below.
        GameEntity& hostage = HostageOf(abductor);
        abductor.isKillHostage(true);
        Kill(hostage);
        Fling(hostage, -hostage.transform().instance->Right() * _config->hostageDeathForce);
        abductor.RemoveHostageTimestamp();
        abductor.RemoveHostageTaken();

        // Losing a hostage costs the player a revive, or its life when none is left. With a
        // maximum of 1, a count of 0 asks for a revive and a count of 1 kills.
        if (_contexts.meta.revived().count < _playerConfig->revive.maxUsesPerLevel) {
            _contexts.meta.isReviveRequest(true);
        } else {
            Kill(*_contexts.game.playerEntity());
        }
    }

    const GameGroup _armed = _contexts.game.GetGroup(GameMatcher::HostageTimestamp);
    const HostageConfig* _config = nullptr;
    const PlayerConfig* _playerConfig = nullptr;
};

class HostageCheckSafeSystem final : public ContextsSystem {
public:
    using ContextsSystem::ContextsSystem;

private:
    void Execute() override {
        // Any provoked enemy counts, not just the hostage's own abductor, and a later provocation
        // makes rescued hostages unsafe again.
        const bool isSafe = _fighting.IsEmpty();
        for (GameEntity& hostage : _rescued) hostage.isHostageSafe(isSafe);
    }

    const GameGroup _fighting = _contexts.game.GetGroup(GameMatcher::AllOf(GameMatcher::Enemy, GameMatcher::Aggro));
    const GameGroup _rescued = _contexts.game.GetGroup(GameMatcher::Rescued);
};

}  // namespace

AbductorSystems::AbductorSystems(Contexts& contexts) {
    AddAll<ReleaseHostageSystem, StartHostageTimerSystem, KillHostageSystem>(contexts);
}

HostageSystems::HostageSystems(Contexts& contexts) {
    AddAll<HostageCheckSafeSystem>(contexts);
}

}  // namespace Pevrane
